/*
 * Builds the cards page and shares out its room. BuildLayout creates the collection with its
 * pager, then the slots and the info panel, and fills the lists that the screen's constructor
 * subscribes to afterwards. Arrangement is added last, because it needs the finished nodes, and it
 * places them again on each layout pass. That is why the slots and the info panel are created
 * without a placement of their own.
 */
#include "game/content/Content.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/main_menu/cards/CardSlotView.h"
#include "game/ui/main_menu/cards/CardView.h"
#include "game/ui/main_menu/cards/CardsPagesScroller.h"
#include "game/ui/main_menu/cards/CardsSubScreen.h"
#include "game/ui/main_menu/cards/InfoPanelView.h"

namespace {

constexpr int Columns = 3;
// 6 / 3 gives 2 rows. CardsPerPage has to stay a multiple of Columns, or the division drops a row
// and the last cards land below the grid.
constexpr int Rows = CardsSubScreen::CardsPerPage / Columns;
/// On each side of the cards, for the page buttons.
constexpr float Gutter = 50;

/// One cell of an even grid over the parent, counted from the top left, and smaller than it by `gap`.
Placement Cell(int index, int columns, int rows, Vec2 gap = Vec2{0}) {
    const Vec2 share = 1.0f / Vec2(columns, rows);
    // Rows are flipped because y grows upwards. Index 4 in a grid of 3 by 2 is column 1 of the
    // lower row, so its corner is (1/3, 0) and the opposite one (2/3, 1/2).
    const Vec2 corner = Vec2(index % columns, rows - 1 - index / columns) * share;
    return {corner, corner + share, Anchor::Center, {0, 0}, -gap};
}

/// Shares out the page's height. The slots stand in a row above the collection, or, where that would leave the cards
/// too little room, in a column beside it.
class Arrangement : public Component {
public:
    Arrangement(Node& page, Node& slots, Node& collection, Node& info)
        : Component(page), _slots(slots), _collection(collection), _info(info) {
        SetLaysOut();
    }

private:
    static constexpr float LeastHeightForRow = 790;
    static constexpr float MostHeight = 980;
    static constexpr float Side = 14;
    static constexpr float Gap = 10;

    void OnLayout() override {
        const float height = GetNode().Size().y;
        // A page 1100 high leaves 60 free at the top and at the bottom; up to 980 the margin is 0.
        const float margin = std::max(0.0f, height - MostHeight) / 2;
        const bool inRow = height >= LeastHeightForRow;
        const float infoHeight = inRow ? 184 : 168;
        const float bottom = margin + infoHeight + Gap;
        const float slotSize = inRow ? 128 : 108;

        _info.Place(BottomBand(infoHeight, margin, Side));
        if (inRow) {
            _slots.Place(TopBand(slotSize, margin + Gap, 130));
            // Without a margin the slots end at 10 + 128 = 138 and the cards start at 150.
            _collection.Place(Fill(Side, margin + slotSize + 2 * Gap + 2, Side, bottom));
        } else {
            // The right inset is what remains beside a column one slot wide. On a page 720 wide it
            // is 598, so the slots span 14 to 122 and the cards start at 132.
            _slots.Place(Fill(Side, 0, GetNode().Size().x - Side - slotSize, bottom));
            _collection.Place(Fill(Side + slotSize + Gap, 0, Side, bottom));
        }

        // Every child of the slots node is taken for a slot, so nothing else may be added to it.
        // With no children the loop, and its division by the count, never runs.
        const int count = static_cast<int>(_slots.Children().size());
        for (int id = 0; id < count; ++id) {
            // Centres of equal shares: four slots sit at 0.125, 0.375, 0.625 and 0.875. The column
            // uses 1 - along to put slot 0 at the top.
            const float along = (static_cast<float>(id) + 0.5f) / static_cast<float>(count);
            _slots.Children()[id]->Place(At(inRow ? Vec2{along, 0.5f} : Vec2{0.5f, 1 - along}, {0, 0}, Vec2{slotSize}));
        }
    }

    Node& _slots;
    Node& _collection;
    Node& _info;
};

/// The touch area is wider than the slim button that it shows.
Button& AddPageButton(Node& panel, std::string name, const Placement& placement, std::string_view icon) {
    auto& button = panel.Create<Button>(std::move(name), placement);
    // On a button of 80 by 96 these insets leave a tile of 42 by 84.
    AddIcon(AddTile(button.Face(), "Tile", Fill(19, 6, 19, 6), Theme::Yellow).GetNode(), icon, Fill(2));
    return button;
}

} // namespace

void CardsSubScreen::BuildLayout() {
    Node& page = GetNode();

    Node& collection = AddPanel(page, Fill()).GetNode();
    Node& viewport = collection.AddChild("Pages", Fill(Gutter, 4, Gutter, 36));
    const CardsPagesScroller::Controls controls{
        AddPageButton(collection, "BackButton", At(Anchor::Left, {30, 14}, {80, 96}), "back"),
        AddPageButton(collection, "NextButton", At(Anchor::Right, {-30, 14}, {80, 96}), "next"),
        collection.AddChild("Dots", BottomBand(22, 14))};
    _pagesScroller = &viewport.Add<CardsPagesScroller>(controls);
    // Needs _pagesScroller, since the pages are added to its content.
    SpawnCardPages();

    Node& slots = page.AddChild("Slots");
    for (int id = 0; id < std::ssize(_services.content.cards.cardSlotsData); ++id)
        _cardSlots.push_back(&slots.Create<CardSlotView>(fmt::format("CardSlot{}", id), {}, _services, id));

    _infoPanel = &page.Create<InfoPanelView>("InfoPanel", {}, _services);
    page.Add<Arrangement>(slots, collection, _infoPanel->GetNode());
}

void CardsSubScreen::SpawnCardPages() {
    const std::vector<CardsData>& cards = _services.content.cards.cardsData;
    const int cardCount = static_cast<int>(cards.size());
    // Rounds up: 13 cards give 18 / 6 = 3 pages. An empty catalogue still gets one page, made of
    // fillers.
    const int pageCount = std::max(1, (cardCount + CardsPerPage - 1) / CardsPerPage);

    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        Node& page =
            _pagesScroller->Content().AddChild(fmt::format("CardsPage_{}", pageIndex), Cell(pageIndex, pageCount, 1));
        Node& grid = page.AddChild("Grid", Fill(2, 6, 2, 0));
        for (int place = 0; place < CardsPerPage; ++place) {
            // With 13 cards the third page starts at index 12, which is the last real card; 13 to
            // 17 become FakeCard_0 to FakeCard_4.
            const int index = pageIndex * CardsPerPage + place;
            const Placement cell = Cell(place, Columns, Rows, {12, 10});
            if (index < cardCount)
                _cardViews.push_back(
                    &grid.Create<CardView>(fmt::format("Card{}", index), cell, _services, cards[index].cardType));
            else
                grid.Create<CardView>(fmt::format("FakeCard_{}", index - cardCount), cell, _services, CardType::None);
        }
    }
    // Makes the content pageCount views wide, so that each page's equal share is exactly one view.
    _pagesScroller->Init(pageCount);
}
