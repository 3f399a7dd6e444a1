/*
 * Builds the knife shop under one root node that also carries the unlocking logic. BuildKnifeShop
 * links KnifeShopHandler and KnifeUnlock to each other, gives the shop its collection and then has
 * the canvas built from it: a turning preview, a grid with a button for each knife, and the button
 * that buys one. At the end it hands the shop to the panels handler, whose methods the close
 * button calls.
 */
#include "content/knives/knife_shop.h"

#include "content/knives/knife_collection.h"
#include "content/knives/knife_preview.h"
#include "content/knives/unlock_screen.h"
#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "game/knives/knife_select_button.h"
#include "game/knives/knife_shop_handler.h"
#include "game/knives/knife_unlock.h"
#include "game/screens/canvas_panels_ui_handler.h"

using namespace Theme;

namespace {

constexpr float GridSide = CardWidth - 40;
constexpr float CellGap = 10;

void AddKnifeButton(Node& grid, const KnifeData& knife, const Spot& spot) {
    Image& well = Plate(grid, knife.Name(), spot, Palette::Sand);
    // The whole cell takes the touch; the knife image and the shade over it let touches through.
    well.hitTarget = true;
    Node& cell = well.GetNode();
    cell.Add<KnifeSelectButton>().pressedScale = 0.95f;
    WithFeedback(cell);

    // Children are drawn in order: the mark behind the knife, the lock over it. The mark reaches 3
    // beyond the cell, so two neighbours still have 4 of the gap of 10 between them, and its inner
    // plate leaves a golden frame 7 wide.
    Node& mark = Plate(cell, "Background_Selected", Fill(Margins::All(-3)), Palette::Gold, 27).GetNode();
    Plate(mark, "Inside", Fill(Margins::All(7)), Color::Hex(0xfff0b8), 20);
    const Spot picture = Fill(Margins::All(10));
    Group(cell, "KnifeImage", picture).Add<Image>().hitTarget = false;
    Node& locked = Group(cell, "LockedImage", picture);
    locked.Add<Image>(Palette::Ink.WithAlpha(0.3f)).hitTarget = false;
    Picture(locked, "Lock", "icons/lock", At(Anchor::BottomRight, {-16, 18}, {32, 32}), Palette::Slate);
}

/// The smallest square grid that holds the collection.
void AddKnifePanel(Node& canvas, const KnifeDataList& knives) {
    Node& panel = Card(canvas, "KnifePanel", At({0, -190}, Vec2(CardWidth)));
    Node& grid = Group(Group(panel, "Content"), "KnivesContainer", At({0, 0}, Vec2(GridSide)));
    const int count = static_cast<int>(knives.size());
    // Rounded up, so that columns squared is at least the count: 9 knives give 3 columns, 10 give
    // 4 with the last row left empty.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // The extra gap makes up for the last column, which has none after it: 3 cells and 2 gaps fill
    // GridSide exactly.
    const float pitch = (GridSide + CellGap) / static_cast<float>(columns);
    const Vec2 size(pitch - CellGap);
    for (int i = 0; i < count; ++i) {
        // Column and row, from the upper left: with 4 columns, knife 6 goes to column 2 of row 1.
        // Half a cell is added because a spot names the middle; the y is negated below, as the
        // canvas counts upwards.
        const Vec2 fromCorner = Vec2(i % columns, i / columns) * pitch + size / 2.0f;
        AddKnifeButton(grid, knives[i], At(Anchor::TopLeft, fromCorner * Vec2(1, -1), size));
    }
}

void AddBuyButton(Node& canvas, KnifeShopHandler& shop) {
    Node& buy = Group(canvas, "Buy", At({0, -528}, {CardWidth, 104}));
    shop.UnlockRandomButton = WithFeedback(RaisedButton(buy, "UnlockRandomButton", Fill(), {}));
    // The caption, coin and price are not children of the button, so they would keep their size if
    // it shrank under a finger.
    shop.UnlockRandomButton->pressedScale = 1;
    shop.UnlockRandomButton->onClick.Add({&shop, &KnifeShopHandler::UnlockRandomKnife});

    // The shop dims these itself. As children of the button they would be dimmed twice.
    shop.UnlockPriceBtnText =
        Title(buy, "UnlockPriceBtnText", "RANDOM KNIFE", At({-82, 4}, {280, 60}), 36, Colors::White);
    shop.UnlockPriceBtnIcon = Picture(buy, "UnlockPriceBtnIcon", "ui/coin", At({98, 4}, {52, 52}));
    shop.UnlockPriceValue = Title(buy, "UnlockPriceValue", "", At({176, 4}, {100, 60}), 40, Colors::White);
}

void AddShopCanvas(KnifeShopHandler& shop, Ref<CanvasPanelsUIHandler> panels) {
    Node& canvas = MakeCanvas(shop.GetNode().AddChild("KnifeShopCanvas"), Order::Shop);
    shop.KnifeShopCanvas = canvas;
    const Vec2 previewCenter{0, 296};
    Backdrop(canvas, "Backdrop", Palette::Blue, Palette::Violet);
    Rays(canvas, "Rays", At(previewCenter, {1000, 1000}));
    // The turntable and its camera become children of this canvas, while what is seen here is
    // their texture, about 458 units wide after scaling.
    ShowKnifePreview(canvas, AddKnifePreview(canvas), previewCenter).SetLocalScale(0.88f);
    Title(canvas, "Title", "KNIVES", At(Anchor::Top, {0, -58}, {260, 68}), 52, Colors::White);
    AddKnifePanel(canvas, shop.KnifeShopData.Knives);
    AddBuyButton(canvas, shop);

    Button& close = WithFeedback(
        IconButton(canvas, "CloseShopButton", "close", At(Anchor::TopRight, {-56, -60}, {80, 80})));
    // One tap does both: it closes the shop and goes back to the home screen.
    close.onClick.Add({panels, &CanvasPanelsUIHandler::CloseKnifeShop});
    close.onClick.Add({panels, &CanvasPanelsUIHandler::BackHome});
}

}  // namespace

void BuildKnifeShop(const GameScreens& screens) {
    Node& root = Node::Create("KnifeShop");
    // BuildKit looks for this component in the scene, so the shop has to be built before the kit.
    KnifeUnlock& unlock = root.Add<KnifeUnlock>();
    KnifeShopHandler& shop = root.Add<KnifeShopHandler>();
    // Has to come before AddShopCanvas, which makes the grid from this list.
    shop.KnifeShopData = KnifeCollection();
    shop._knifeUnlock = unlock;
    unlock._knifeShop = shop;
    // At the end of a level the offer would hide the stars, the coins and the red envelope.
    unlock.UnlockAtLevelStart = true;
    unlock.UseRewardedAd = true;
    unlock.DisableObjectsWhenUnlockScreen = {screens.panels->GetNode()};

    AddUnlockScreen(unlock);
    AddShopCanvas(shop, screens.panels);
    // Added after the shop's canvas and kept inactive until the curtain is needed.
    shop.curtain = AddBlankScreen(root, "Curtain");
    shop.curtain->SetActive(false);
    screens.panels->KnifeShop = shop;
    screens.panels->ShopIndicator = screens.shopIndicator;
}
