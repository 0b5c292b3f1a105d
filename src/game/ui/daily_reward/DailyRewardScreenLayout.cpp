/*
 * Builds the backdrop, the header, the close button and a grid with one card for each listed day
 * and the every-day card last. The number of cards sets the number of rows, and the rows set the
 * board's height, from which the cards are placed.
 */
#include "engine/widgets/TouchBlocker.h"
#include "game/content/Content.h"
#include "game/ui/daily_reward/DailyRewardDayView.h"
#include "game/ui/daily_reward/DailyRewardHeaderView.h"
#include "game/ui/daily_reward/DailyRewardScreen.h"
#include "game/ui/kit/Buttons.h"

namespace {

constexpr float BoardWidth = 730;
constexpr float HeaderHeight = 370;
constexpr int Columns = 3;
constexpr float CardsWidth = 708;
constexpr float CardHeight = 234;
constexpr Vec2 CardGap{16, 30};

int RowsFor(int cards) {
    // Rounds up, so a started row counts: 6 cards take 2 rows, and 7 or 8 take 3.
    return (cards + Columns - 1) / Columns;
}

/// From the board's centre, where a claimed card flies. The cards of a short last row are wider.
Placement CardPlacement(int index, int cards, float boardHeight) {
    const int row = index / Columns;
    // Of 8 cards, the last row holds 2: the pitch is 708 / 2 = 354, the cards are 338 wide and
    // their centres are at x = -177 and 177. A full row has a pitch of 236 and cards of 220. An
    // index below the card count leaves at least one card in its row, so the divisor is not 0.
    const float pitch = CardsWidth / static_cast<float>(std::min(Columns, cards - row * Columns));
    const float x = (static_cast<float>(index % Columns) + 0.5f) * pitch - CardsWidth / 2;
    // Three rows make a board of 370 + 3 * 264 = 1162, so the first row's top is at 581 - 370 =
    // 211 and its centre at 94.
    const float top = boardHeight / 2 - HeaderHeight - static_cast<float>(row) * (CardHeight + CardGap.y);
    return Centered({x, top - CardHeight / 2}, {pitch - CardGap.x, CardHeight});
}

} // namespace

void DailyRewardScreen::BuildLayout() {
    // The cards have no panel under them, so the menu must not show through.
    const Picture backdrop = UiPicture(GetNode(), "frames/page");
    _dimImage = &GetNode().Create<Image>("DimImage", Fill(), backdrop, ImageFit::Cover, Rgb(0xb4aad2)).GetNode();
    // Keeps taps beside the cards from reaching the menu behind.
    _dimImage->Add<TouchBlocker>();

    const int days = static_cast<int>(_services.content.dailyRewards.dayRewards.size());
    const int cards = days + 1;
    const float height = HeaderHeight + static_cast<float>(RowsFor(cards)) * (CardHeight + CardGap.y);
    Node& board = AddFittedBox(GetNode().AddChild("", Fill(10)), {BoardWidth, height});

    _headerView = &board.Create<DailyRewardHeaderView>("Header", TopBand(HeaderHeight));
    _closeButton =
        &AddIconButton(board, "CloseButton", At(Anchor::TopRight, {-56, -52}, {96, 96}), ButtonColor::Red, "cross");
    for (int day = 0; day < days; ++day)
        _dayViews.push_back(&board.Create<DailyRewardDayView>(fmt::format("DayView{}", day),
                                                              CardPlacement(day, cards, height), _services));
    _everyDayView = &board.Create<DailyRewardDayView>("EveryDayView", CardPlacement(days, cards, height), _services);
}
