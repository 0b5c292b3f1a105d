#pragma once

/// The two currencies.
enum class ResourceType { None, Coins, Crystals };
