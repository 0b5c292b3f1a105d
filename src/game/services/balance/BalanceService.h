#pragma once

class BalanceService {};
