/*
 * Builds the five pages of the debug menu. The first four put a component on the page's node and
 * connect its methods to the controls; the options page mainly shows values and needs no
 * component. `DebugRows` is a cursor that moves down the page, so the order of the calls is the
 * order of the rows, and cells or spans land on the row that was opened last. The panels keep
 * references to controls that they need to read or set later.
 */
#include "content/devtools/debug_pages.h"

#include "content/devtools/debug_rows.h"
#include "content/world/catalogue.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/devtools/background_debug.h"
#include "game/devtools/debug_options.h"
#include "game/devtools/level_selection_debug.h"
#include "game/devtools/other_debug.h"
#include "game/devtools/ui_debug.h"

using namespace Theme;

namespace {

// Hands the three controls of one picker back to the page that connects them. It holds references
// and owns nothing; the controls belong to the page's nodes.
struct NumberPicker {
    InputField& field;
    Slider& slider;
    Button& go;
};

/// The slider reaches as far as `count`; a greater number can be typed.
NumberPicker AddNumberPicker(DebugRows& rows, const std::string& name, std::size_t count) {
    // The field, slider and button share this one row, with gaps of 12 between them: 150 to 162
    // and 448 to 460.
    rows.Next();
    InputField& field = TextField(rows.Page(), name + "Field", "Number", rows.Span(0, 150), Palette::Sand);
    field.characterLimit = 6;
    // The starting text and the slider's range are set before the caller adds its handlers, so
    // they don't reach the panel as if the player had entered them.
    field.SetText("1");
    Slider& slider = ValueSlider(rows.Page(), name + "Slider", rows.Span(162, 448));
    slider.wholeNumbers = true;
    // Keeps the range from shrinking to a single point: a count of 0 or 1 still gives 1 to 2.
    slider.SetRange(1, static_cast<float>(std::max<std::size_t>(count, 2)));
    Button& go = RaisedButton(rows.Page(), name + "Go", rows.Span(460, DebugRows::Width), {"GO"});
    return {field, slider, go};
}

std::string YesOrNo(bool yes) {
    return yes ? "Yes" : "No";
}

}  // namespace

void BuildLevelSelectionPage(Node& page) {
    LevelSelectionDebug* panel = &page.Add<LevelSelectionDebug>();
    DebugRows rows(page);

    rows.Heading("LEVEL");
    // The slider's length comes from the first group of levels alone, and `front` needs the
    // catalogue to have at least one group.
    const NumberPicker level =
        AddNumberPicker(rows, "level", Catalogue::Get().groups.front().LevelList.size());
    // The panel gets the field and slider before its methods are connected to them, so a handler
    // finds both in place.
    panel->levelField = level.field;
    panel->levelSlider = level.slider;
    level.field.onValueChanged.Add({panel, &LevelSelectionDebug::OnLevelTextChanged});
    level.slider.onValueChanged.Add({panel, &LevelSelectionDebug::OnLevelSliderChanged});
    level.go.onClick.Add({panel, &LevelSelectionDebug::OnChangeLevelPressed});

    rows.Next(10);
    rows.Heading("BONUS LEVEL");
    // Bonus levels have a count and handlers of their own; sharing the row builder doesn't tie the
    // two pickers together.
    const NumberPicker bonus = AddNumberPicker(rows, "bonusLevel", Catalogue::Get().bonusLevels.size());
    panel->bonusLevelField = bonus.field;
    panel->bonusLevelSlider = bonus.slider;
    bonus.field.onValueChanged.Add({panel, &LevelSelectionDebug::OnBonusLevelTextChanged});
    bonus.slider.onValueChanged.Add({panel, &LevelSelectionDebug::OnBonusLevelSliderChanged});
    bonus.go.onClick.Add({panel, &LevelSelectionDebug::OnBonusChangeLevelPressed});

    rows.Next(10);
    rows.Heading("COINS");
    rows.Next();
    rows.Action("AddMoney", rows.Cell(0, 1), {"ADD 1000", Palette::Orange, "ui/coin"},
                {panel, &LevelSelectionDebug::AddMoney});
}

void BuildBackgroundPage(Node& page) {
    BackgroundDebug* panel = &page.Add<BackgroundDebug>();
    DebugRows rows(page);
    // The panel keeps this switch and the next one, so it can set them as well as hear from them.
    panel->gradientToggle =
        rows.Switch("gradientToggle", "Gradient", {panel, &BackgroundDebug::EnableDisableGradient});
    panel->shadowsToggle =
        rows.Switch("shadowsToggle", "Shadows", {panel, &BackgroundDebug::OnToggleShadows});

    rows.Next(10);
    rows.Heading("BACKGROUND COLOUR");
    rows.Next();
    // A cell is given by its column and the number of columns, so 0 of 2 and 1 of 2 share a row,
    // while 0 of 1 takes the full width.
    rows.Action("Black", rows.Cell(0, 2), {"BLACK", Palette::Ink}, {panel, &BackgroundDebug::OnChangeBlack});
    rows.Action("White", rows.Cell(1, 2), {"WHITE", Colors::White}, {panel, &BackgroundDebug::OnChangeWhite});
    rows.Next();
    rows.Action("Pink", rows.Cell(0, 2), {"PINK", Palette::Pink}, {panel, &BackgroundDebug::OnChangePink});
    rows.Action("Blue", rows.Cell(1, 2), {"BLUE", Color::Hex(0x8191ff)},
                {panel, &BackgroundDebug::OnChangeBlue});
    rows.Next();
    InputField& hex =
        TextField(page, "ColorField", "Or type one, like ffc93c", rows.Cell(0, 1), Palette::Sand);
    // A colour in the form of the hint has six characters, and the limit leaves room for one more.
    hex.characterLimit = 7;
    // Waits for the end of the typing, so a half-typed colour isn't sent to the panel.
    hex.onEndEdit.Add({panel, &BackgroundDebug::ChangeColor});
}

void BuildHudPage(Node& page) {
    UIDebug* panel = &page.Add<UIDebug>();
    DebugRows rows(page);
    panel->hideCutsToggle =
        rows.Switch("hideCutsToggle", "Hide cut counter", {panel, &UIDebug::OnHideCutsToggled});
    panel->hideLevelToggle =
        rows.Switch("hideLevelToggle", "Hide level number", {panel, &UIDebug::OnLevelToggled});
    panel->hideRestartToggle =
        rows.Switch("hideRestartToggle", "Hide restart button", {panel, &UIDebug::OnHideRestart});
    panel->hideProgressToggle =
        rows.Switch("hideProgressToggle", "Hide progress meters", {panel, &UIDebug::OnProgressToggled});
    panel->hideBlenderTextsToggle = rows.Switch("hideBlenderTextsToggle", "Hide blender cheers",
                                                {panel, &UIDebug::OnHideBlenderTextsToggled});
    // Works through its handler alone: unlike the five switches above, it isn't kept in a field of
    // the panel.
    rows.Switch("HideSettingsToggle", "Hide settings button", {panel, &UIDebug::OnHideSettingsToggled});
}

void BuildOtherPage(Node& page) {
    OtherDebug* panel = &page.Add<OtherDebug>();
    DebugRows rows(page);

    rows.Heading("CUSTOM LEVEL");
    rows.Next();
    rows.Action("OpenLevelEditor", rows.Cell(0, 1), {"OPEN THE EDITOR", Palette::Violet},
                {panel, &OtherDebug::OpenLevelEditor});

    rows.Next(10);
    rows.Heading("KNIVES");
    rows.Next();
    // Unlocking and locking are two separate actions and not a switch, so the page doesn't show
    // which state the knives are in.
    rows.Action("UnlockKnives", rows.Cell(0, 2), {"UNLOCK ALL"}, {panel, &OtherDebug::UnlockKnives});
    rows.Action("LockKnives", rows.Cell(1, 2), {"LOCK ALL", Palette::Blue}, {panel, &OtherDebug::LockKnives});

    rows.Next(10);
    rows.Heading("SAVE FILE");
    rows.Next();
    rows.Action("ResetSaveData", rows.Cell(0, 1), {"RESET SAVE DATA", Palette::Red},
                {panel, &OtherDebug::ResetSaveData});
}

void BuildOptionsPage(Node& page) {
    // The values are read while the page is being built, and nothing here refreshes them
    // afterwards. A player id that arrives later needs the page to be built again.
    const DebugOptions& options = DebugOptions::Current();
    // There are two captions for the type, so anything other than `CloudBasedId` is shown as
    // `DeviceUniqueIdentifier`.
    const bool fromCloud = options.PlayerIdType == Ferrobin::CustomUserIdType::CloudBasedId;
    DebugRows rows(page);
    rows.LongValue("PlayerId", "Player id", options.PlayerId);
    rows.Value("PlayerIdType", "Player id type", fromCloud ? "CloudBasedId" : "DeviceUniqueIdentifier");
    rows.Value("EngineAnalytics", "Engine analytics", YesOrNo(DebugOptions::EngineAnalytics));
    rows.Value("SocialAnalytics", "Social analytics", YesOrNo(DebugOptions::SocialAnalytics));
    rows.Value("InstallAttribution", "Install attribution", YesOrNo(DebugOptions::InstallAttribution));
    rows.Value("AnalyticsSdk", "Analytics SDK", YesOrNo(DebugOptions::AnalyticsSdk));
    rows.Next();
    // Asks for the current options again at the moment of the click and captures nothing from this
    // function. The page's node stands in as the handler's owner, since there is no panel here.
    rows.Action("RemoveAllSavedData", rows.Cell(0, 1), {"REMOVE ALL SAVED DATA", Palette::Red},
                {&page, [] { DebugOptions::Current().RemoveAllSavedData(); }});
}
