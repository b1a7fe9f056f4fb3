#pragma once

// twowire's lesson window as data: the places and sizes of its controls in
// twips, their captions, fonts and colours, and the files the window itself
// opens.  The element pictures on the schematic take their places from the
// circuit's table of boxes.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace twowire::design {

inline constexpr const char* Caption = "Двухпроводная схема управления стрелкой";
inline constexpr int ClientWidth = 15135;
inline constexpr int ClientHeight = 10470;

struct Place {
    int left, top, width, height;
};

// The two panels take turns at Left 0; a hidden one is parked its width and
// 200 twips more to the left of the window.
inline constexpr int PanelLeft = 0;
inline constexpr int PanelWidth = 10935;
inline constexpr int ParkedLeft = -PanelWidth - 200;
inline constexpr Place Frame1Place{PanelLeft, 6960, PanelWidth, 3495};
inline constexpr Place Frame2Place{ParkedLeft, 7200, PanelWidth, 2775}; // as the load parks it
static_assert(ParkedLeft == -11135);

inline constexpr Place SchematicPlace{0, 0, 15225, 6435};

// The player's design place, where "-" puts it back; "+" moves it by this
// much from wherever it stands and triples its size.
inline constexpr Place PlayerPlace{11040, 6720, 4095, 3255};
inline constexpr int EnlargeMoveLeft = -8200;
inline constexpr int EnlargeMoveTop = -6500;

// Colours as the designs write them (&H00BBGGRR&).
inline constexpr unsigned FrameCaptionColour = 0x00C00000; // blue
inline constexpr unsigned DriveTitleColour = 0x00000040;   // dark red
inline constexpr unsigned LineColour = 0x000040C0;         // orange-brown

enum class Font {
    Window,    // the window's default font, MS Sans Serif 8.25
    Bold,      // MS Sans Serif 8.25 bold
    Large,     // MS Sans Serif 9.75
    LargeBold, // MS Sans Serif 9.75 bold
};

enum class Parent { Window, Frame1, Frame2 };

struct ButtonRow {
    const char* name;
    const char* caption;
    Parent parent;
    Place place;
    Font font = Font::Window;
    const char* accessibleName = nullptr; // the caption when none is given
};

// The buttons besides the fourteen step buttons.
// clang-format off
inline constexpr ButtonRow Buttons[] = {
    {"btnPLAN",          "План работы",           Parent::Window, {120, 6480, 1455, 495}, Font::Bold},
    {"btnOBUCHEN",       "Изучение работы схемы", Parent::Window, {1680, 6480, 1575, 495}, Font::Bold},
    {"btnTEST",          "Пройти тест",           Parent::Window, {3360, 6480, 1455, 495}, Font::Bold},
    {"btnHELP",          "Помощь",                Parent::Window, {6000, 6480, 1455, 495}, Font::Bold},
    {"btnExit",          "Выход",                 Parent::Window, {9240, 6480, 1455, 495}},
    {"BTN_umensh",       "-",                     Parent::Window, {14520, 10200, 255, 255},
     Font::Window, "Уменьшить видео-ролик"},
    {"BTN_uvelich",      "+",                     Parent::Window, {14880, 10200, 255, 255},
     Font::Window, "Увеличить видео-ролик"},
    {"btnWARK_to_minus", "Работа схемы",          Parent::Frame1, {9960, 240, 735, 615}},
    {"btnWARK_to_plus",  "Работа схемы",          Parent::Frame1, {9960, 960, 735, 615}},
    {"btnINplus",        "перевести в плюс",      Parent::Frame1, {120, 2400, 975, 615}},
    {"btnINminus",       "перевести в минус",     Parent::Frame1, {1200, 2400, 975, 615}},
    {"btnSTARTtest",     "Начать тест",           Parent::Frame2, {4320, 2040, 1935, 495}, Font::Large},
};
// clang-format on

enum class LabelLook {
    Plain,      // left-aligned, sized to its place
    FitText,    // sized to its text
    Centred,    // centred in its place, broken into lines
    DriveTitle, // centred, transparent, dark red
};

struct LabelRow {
    const char* name;
    const char* text;
    Parent parent;
    Place place;
    Font font;
    LabelLook look;
};

// The heading texts keep their quotation marks and the doubled minus.
inline constexpr const char* PlusToMinusHeading = "Перевод из \"+\" в \"--\"";
inline constexpr const char* MinusToPlusHeading = "Перевод из \"--\" в \"+\"";

// The test description, with its double blanks.
inline constexpr const char* TestDescription =
    "Предлагаем вам проверить свои знания двухпроводной схемы управления стрелкой при помощи "
    "тестовой программы. Вам будет предложено 17  вопросов. Из пяти предложенных ответов нужно "
    "выбрать один. При ответах пользуйтесь схемой  или появляющимся рисунком. Время ответа на "
    "каждый вопрос ограничено, по окончании времени будет принят выбранный ответ (по умолчанию "
    "всегда  выбран первый ответ).";

// clang-format off
inline constexpr LabelRow Labels[] = {
    {"Метка3", "Стрелочный электропривод", Parent::Window, {11280, 6480, 3495, 375},
     Font::LargeBold, LabelLook::DriveTitle},
    {"Метка7", "Размер",          Parent::Window, {14520, 9960, 585, 195}, Font::Window,
     LabelLook::FitText},
    {"Метка1", PlusToMinusHeading, Parent::Frame1, {120, 240, 1215, 735}, Font::Large,
     LabelLook::Centred},
    {"Метка2", MinusToPlusHeading, Parent::Frame1, {120, 960, 1215, 615}, Font::Large,
     LabelLook::Centred},
    {"Метка4", "Перевод стрелки", Parent::Frame1, {480, 2040, 1455, 255}, Font::Window,
     LabelLook::Plain},
    {"Метка5", TestDescription,   Parent::Frame2, {240, 360, 10215, 1575}, Font::Large,
     LabelLook::Centred},
};
// clang-format on

// The line between the two rows of step buttons, inside Frame1.
inline constexpr int LineLeft = 120, LineRight = 10800, LineTop = 900;

// The page pane inside Frame1, the `about` hotspot and the start timer.
inline constexpr Place PagePlace{2205, 1635, 8640, 1785};
inline constexpr Place AboutPlace{12120, 10320, 135, 135};
inline constexpr int StartTimerMs = 100;

inline constexpr const char* HandleName = "Handl1";
inline constexpr const char* HandleToolTip = "Нажми для перевода стрелки";

// Compile-time checks: every design name is given once, and every control
// of the window lies inside its client area (the parked test panel aside).
namespace detail {
constexpr bool uniqueNames() {
    for (std::size_t i = 0; i < std::size(Buttons); ++i)
        for (std::size_t j = i + 1; j < std::size(Buttons); ++j)
            if (std::string_view(Buttons[i].name) == Buttons[j].name)
                return false;
    for (std::size_t i = 0; i < std::size(Labels); ++i)
        for (std::size_t j = i + 1; j < std::size(Labels); ++j)
            if (std::string_view(Labels[i].name) == Labels[j].name)
                return false;
    return true;
}
constexpr bool inside(const Place& p, int width, int height) {
    return p.left >= 0 && p.top >= 0 && p.left + p.width <= width && p.top + p.height <= height;
}
constexpr bool placesFit() {
    for (const ButtonRow& b : Buttons) {
        const bool window = b.parent == Parent::Window;
        const int h = b.parent == Parent::Frame2 ? Frame2Place.height : Frame1Place.height;
        if (!inside(b.place, window ? ClientWidth : PanelWidth, window ? ClientHeight : h))
            return false;
    }
    return inside(PlayerPlace, ClientWidth, ClientHeight) &&
           inside(Frame1Place, ClientWidth, ClientHeight) &&
           inside(PagePlace, PanelWidth, Frame1Place.height);
}
} // namespace detail
static_assert(detail::uniqueNames());
static_assert(detail::placesFit());

} // namespace twowire::design

namespace twowire::files {

// The start page of the explanation pane, and the base schematic that ends
// every run.
inline constexpr const char* StartPage = "\\data\\htm\\1.htm";
inline constexpr const char* BaseSchematic = "\\data\\jpg\\all.jpg";
// The clips the start and the analysis panel load.
inline constexpr const char* PlusToMinusClip = "\\data\\avi\\plus to minus.avi";
inline constexpr const char* MinusToPlusClip = "\\data\\avi\\minus to plus.avi";

} // namespace twowire::files
