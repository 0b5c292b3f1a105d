#pragma once

// The documents that an upload sends, one sheet per timeline. They hold the authored data, never an override.

#include "game/content/BalanceData.h"

struct Content;

BalanceData UnitSheets(const Content& content);
BalanceData TimeLineSheets(const Content& content);
