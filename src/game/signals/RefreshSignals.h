#pragma once

// Notices that something on display is out of date.

struct UpdateCurrencySignal {};

/// The badges on the tabs.
struct UpdateAlertImagesSignal {};

/// The locks on the tabs.
struct UpdateBottomButtonsOpenStatusSignal {};

struct UpdateMeatRewardButtonStatusSignal {};
struct UpdateShopCoinsButtonsSignal {};
struct UpdateShopCrystalsRewardButtonStatusSignal {};
struct UpdateSkillsScreenSignal {};
struct ReInitEvolutionSubScreenSignal {};
struct LocalizationChangedSignal {};
