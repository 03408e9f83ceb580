/*
 * Skins the system's menus in three ways. TWinSkinPopMenu subclasses a pop-up menu window to paint
 * a skinned border over the system's edge. TSkinMenuPainter turns a menu's plain items into
 * owner-drawn ones whose item data points at a record of their original type, data and text,
 * paints them from the skin and gives them back in Restore; Prepare must run on a menu before
 * Measure and Draw can find its records. TWinSkinMenu reads a form's menu bar from the native
 * menu, lays out and paints its buttons in the frame's non-client strip, hit-tests them and opens
 * their pop-ups, posting the chosen command afterwards.
 */
#include "ui/skin/runtime/win_skin_menu.h"

#include <algorithm>
#include <cwctype>

#include "ui/skin/data/skin_data.h"
#include "ui/skin/runtime/win_skin_manage.h"
#include "ui/skin/win32/skin_messages.h"

namespace {

// The window property that ties a menu window to its TWinSkinPopMenu; Proc finds the object only
// through it.
constexpr wchar_t kMenuPropName[] = L"QuorlenSkinMenu";
// Set only when Restore cannot put the old procedure back because another subclass sits on top;
// Proc then forwards through it.
constexpr wchar_t kMenuPreviousPropName[] = L"QuorlenSkinMenuPrevious";
// The column of check marks and icons left of the item texts.
constexpr int kDefaultGutter = 26;

// The gutter is the menu background image's left width when the skin has that image with a
// positive width, else 26.
int Gutter(const TSkinData& data)
{
    return data.MenuBackground && !data.MenuBackground->Bitmap.Empty() && data.MenuBackground->LeftWidth > 0
               ? data.MenuBackground->LeftWidth
               : kDefaultGutter;
}

} // namespace

// The slot indexes SkinColours, and the skin data resolves the entry, so every menu colour follows
// the active skin.
COLORREF MenuColour(const TSkinData& data, int slot) { return data.ResolveColour(data.SkinColours[slot]); }

// Text width plus 26 and text height plus 4, or 8 high when the text is empty; a non-negative
// menuItemLeft adds to the width, and a version with its top bit set (GetVersion's flag for the
// non-NT systems) adds 4 to the height. Example: text 100x16, left 10, top bit clear gives 136x20.
SIZE TextMenuItemSize(int textWidth, int textHeight, bool empty, int menuItemLeft, DWORD version)
{
    SIZE size{textWidth + 26, empty ? 8 : textHeight + 4};
    if (menuItemLeft >= 0)
        size.cx += menuItemLeft;
    if (version & 0x80000000u)
        size.cy += 4;
    return size;
}

// At most 80 characters; the clamp turns a failed read (0) into an empty string and keeps the
// length inside the buffer.
std::wstring MenuItemText(HMENU menu, UINT item, UINT flags)
{
    constexpr int kMaxText = 80;
    wchar_t text[kMaxText + 1] = {0};
    const int length = GetMenuStringW(menu, item, text, kMaxText + 1, flags);
    return std::wstring(text, static_cast<size_t>(std::clamp(length, 0, kMaxText)));
}

// Greys or enables the system menu's window commands from the window's current state and style, so
// a skinned frame's system menu matches what the window can do; Size, Minimize and Maximize also
// need their style bits.
void UpdateSystemMenuStates(HMENU menu, HWND window)
{
    if (!menu || !IsMenu(menu))
        return;
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const bool maximized = IsZoomed(window) != FALSE, minimized = IsIconic(window) != FALSE;
    const auto set = [menu](UINT command, bool enabled) {
        EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    set(SC_RESTORE, maximized || minimized);
    set(SC_MOVE, !maximized);
    set(SC_SIZE, (style & WS_THICKFRAME) && !maximized && !minimized);
    set(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !minimized);
    set(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !maximized);
    // Close keeps what the program made of it, unless the class forbids it.
    if (GetClassLongPtrW(window, GCL_STYLE) & CS_NOCLOSE)
        set(SC_CLOSE, false);
}

// ---- the pop-up menu window ----

TWinSkinPopMenu::TWinSkinPopMenu(TWinSkinManage& manager, HWND window, TSkinData& data)
    : manager_(manager), window_(window), data_(data)
{
    // The Unicode flag picks the A or W calls for setting, reading and calling the procedure, and
    // is kept so that every later call uses the same flavour.
    unicode_ = IsWindowUnicode(window_) != FALSE;
    // The property goes on before the procedure is swapped, so the first message Proc receives
    // already finds this object.
    SetPropW(window_, kMenuPropName, this);
    const auto proc = reinterpret_cast<LONG_PTR>(Proc);
    // previous_ is where CallPrevious sends every message that Dispatch does not finish itself.
    previous_ = reinterpret_cast<WNDPROC>(unicode_ ? SetWindowLongPtrW(window_, GWLP_WNDPROC, proc)
                                                   : SetWindowLongPtrA(window_, GWLP_WNDPROC, proc));
    subclassed_ = true;
}

// Destroying the object gives the window its procedure back, if WM_DESTROY has not done so
// already.
TWinSkinPopMenu::~TWinSkinPopMenu() { Restore(); }

// Runs at most once, since subclassed_ is cleared first; on a window that no longer exists only
// the flag changes.
void TWinSkinPopMenu::Restore()
{
    if (!subclassed_)
        return;
    subclassed_ = false;
    if (!IsWindow(window_))
        return;
    const auto current = reinterpret_cast<WNDPROC>(unicode_ ? GetWindowLongPtrW(window_, GWLP_WNDPROC)
                                                            : GetWindowLongPtrA(window_, GWLP_WNDPROC));
    // If Proc is still the window's procedure the old one goes straight back; otherwise another
    // subclass was chained on top, and overwriting it would cut that one out, so the old procedure
    // is parked in the second property for Proc to forward to.
    if (current == Proc) {
        const auto previous = reinterpret_cast<LONG_PTR>(previous_);
        if (unicode_)
            SetWindowLongPtrW(window_, GWLP_WNDPROC, previous);
        else
            SetWindowLongPtrA(window_, GWLP_WNDPROC, previous);
    } else {
        SetPropW(window_, kMenuPreviousPropName, reinterpret_cast<HANDLE>(previous_));
    }
    // From here on, messages reaching Proc find no object and take the parked procedure or
    // DefWindowProcW.
    RemovePropW(window_, kMenuPropName);
}

// Static entry point for every message of a subclassed menu window; the object comes from the
// window property, never from the procedure itself.
LRESULT CALLBACK TWinSkinPopMenu::Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp)
{
    auto* menu = static_cast<TWinSkinPopMenu*>(GetPropW(window, kMenuPropName));
    if (!menu) {
        auto previous = reinterpret_cast<WNDPROC>(GetPropW(window, kMenuPreviousPropName));
        if (previous)
            return IsWindowUnicode(window) ? CallWindowProcW(previous, window, msg, wp, lp)
                                           : CallWindowProcA(previous, window, msg, wp, lp);
        return DefWindowProcW(window, msg, wp, lp);
    }
    // Exceptions must not leave through the system's callback, so they go to
    // HandleCallbackException and the message returns 0.
    try {
        return menu->Dispatch(msg, wp, lp);
    } catch (...) {
        HandleCallbackException();
        return 0;
    }
}

LRESULT TWinSkinPopMenu::CallPrevious(UINT msg, WPARAM wp, LPARAM lp)
{
    return unicode_ ? CallWindowProcW(previous_, window_, msg, wp, lp)
                    : CallWindowProcA(previous_, window_, msg, wp, lp);
}

LRESULT TWinSkinPopMenu::Dispatch(UINT msg, WPARAM wp, LPARAM lp)
{
    // SKINMSG_QUERY is answered with 1 before the running check, so it gets that answer whether or
    // not the manager runs.
    if (msg == SKINMSG_QUERY)
        return 1;
    // While the manager is not running, every other message goes unchanged to the previous
    // procedure.
    if (!manager_.Running)
        return CallPrevious(msg, wp, lp);
    switch (msg) {
    case WM_DESTROY: {
        // The procedure goes back first; this object may be freed before the call returns.
        const WNDPROC previous = previous_;
        const bool unicode = unicode_;
        HWND window = window_;
        Restore();
        return unicode ? CallWindowProcW(previous, window, msg, wp, lp) : CallWindowProcA(previous, window, msg, wp, lp);
    }
    case WM_ERASEBKGND:
        // Erasing is skipped only when GetVersion's top bit is clear and the skin has xoMenuBG; in
        // every other case the previous procedure erases.
        if ((GetVersion() & 0x80000000u) == 0 && data_.Options.Has(TSkinOption::xoMenuBG))
            return 1;
        return CallPrevious(msg, wp, lp);
    case WM_NCPAINT:
    case WM_PAINT: {
        // The system draws its edge in the non-client area on some systems and
        // inside the client area on others: the skin's border goes over both.
        const LRESULT result = CallPrevious(msg, wp, lp);
        // The border is drawn after the system's painting so it lies on top; a window DC covers
        // the non-client area as well.
        if (HDC dc = GetWindowDC(window_)) {
            PaintBorder(dc);
            ReleaseDC(window_, dc);
        }
        return result;
    }
    // WM_PRINT carries the target DC in wParam; the border goes into it after the previous
    // procedure printed, and a zero DC gets none.
    case WM_PRINT: {
        const LRESULT result = CallPrevious(msg, wp, lp);
        if (wp)
            PaintBorder(reinterpret_cast<HDC>(wp));
        return result;
    }
    default:
        return CallPrevious(msg, wp, lp);
    }
}

// A one-pixel ring in the skin's border colour on the window's outer edge and two rings of the
// menu colour inside it, three pixels in all; an empty skin draws nothing. The brushes live only
// for this call.
void TWinSkinPopMenu::PaintBorder(HDC dc)
{
    if (data_.SkinEmpty)
        return;
    RECT wr;
    GetWindowRect(window_, &wr);
    // Coordinates start at 0,0 because a window DC's origin is the window's top-left corner.
    RECT r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
    HBRUSH edge = CreateSolidBrush(MenuColour(data_, SC_BORDER));
    HBRUSH face = CreateSolidBrush(MenuColour(data_, SC_MENU));
    FrameRect(dc, &r, edge);
    for (int i = 0; i < 2; ++i) {
        InflateRect(&r, -1, -1);
        FrameRect(dc, &r, face);
    }
    DeleteObject(edge);
    DeleteObject(face);
}

// ---- owner-drawn items ----

TSkinMenuPainter::~TSkinMenuPainter() { RestoreAll(); }

// An owner-drawn item's data is the address of its record, so lookup compares addresses across
// every menu; data that is not one of these records gives null, which Measure and Draw take as not
// theirs.
const TSkinMenuItem* TSkinMenuPainter::Find(ULONG_PTR data) const
{
    for (const auto& [menu, items] : items_)
        for (const auto& item : items)
            if (reinterpret_cast<ULONG_PTR>(item.get()) == data)
                return item.get();
    return nullptr;
}

// Returns the position of the first enabled item whose mnemonic, the character after a single '&',
// matches the key case-insensitively; "&&" is a literal ampersand and is skipped. Example: "Save
// &As" with key 'a' returns that item's position. A zero key, an unprepared menu or no match gives
// -1.
int TSkinMenuPainter::MnemonicItem(HMENU menu, wchar_t key) const
{
    auto it = items_.find(menu);
    if (it == items_.end() || !key)
        return -1;
    const auto wanted = std::towlower(static_cast<wint_t>(key));
    for (const auto& item : it->second) {
        const std::wstring& text = item->Text;
        // Stopping one short of the end ignores an '&' in last place, which has no character to
        // mark.
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != L'&')
                continue;
            if (text[i + 1] == L'&') {
                ++i;
                continue;
            }
            if (std::towlower(static_cast<wint_t>(text[i + 1])) == wanted &&
                !(GetMenuState(menu, item->Position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)))
                return static_cast<int>(item->Position);
            // Only a text's first real mnemonic is compared; a mismatch moves on to the next item.
            break;
        }
    }
    return -1;
}

// Each plain item, text or separator, becomes owner-drawn with a new record; bitmap items, items
// that fail to read and items the program made owner-drawn itself are left alone. The records are
// kept in items_ under the menu handle, replacing any earlier list for that handle.
void TSkinMenuPainter::Prepare(HMENU menu, bool system)
{
    if (!menu || !IsMenu(menu))
        return;
    // Records of this handle from before: a menu that stayed (a submenu of a
    // menu bar) still carries them; a new menu that got a freed menu's handle
    // does not, and their texts must not go into it.
    std::vector<std::unique_ptr<TSkinMenuItem>> previous;
    if (auto it = items_.find(menu); it != items_.end()) {
        previous = std::move(it->second);
        items_.erase(it);
    }
    std::vector<std::unique_ptr<TSkinMenuItem>> records;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {0};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 255;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info))
            continue;
        // An owner-drawn item counts as ours only if its data matches one of this handle's earlier
        // records; that record moves to the new list with its position updated.
        if (info.fType & MFT_OWNERDRAW) {
            auto kept = std::find_if(previous.begin(), previous.end(), [&](const auto& r) {
                return reinterpret_cast<ULONG_PTR>(r.get()) == info.dwItemData;
            });
            if (kept != previous.end()) {
                (*kept)->Position = static_cast<UINT>(i);
                records.push_back(std::move(*kept));
                previous.erase(kept);
            }
            // Earlier records no item points at any more are destroyed with previous when the
            // method returns.
            continue;
        }
        if (info.fType & MFT_BITMAP)
            continue;
        auto record = std::make_unique<TSkinMenuItem>();
        record->Menu = menu;
        record->Position = static_cast<UINT>(i);
        record->Separator = (info.fType & MFT_SEPARATOR) != 0;
        // The text is at most 255 characters, as cch allows one less than the buffer.
        record->Text = record->Separator ? std::wstring() : std::wstring(text);
        record->OriginalType = info.fType;
        record->OriginalData = info.dwItemData;
        record->System = system;
        MENUITEMINFOW set{};
        set.cbSize = sizeof set;
        set.fMask = MIIM_FTYPE | MIIM_DATA;
        // The original type bits stay, with the owner-draw flag added, so Restore can write
        // OriginalType back as it was.
        set.fType = info.fType | MFT_OWNERDRAW;
        set.dwItemData = reinterpret_cast<ULONG_PTR>(record.get());
        // A record is kept only when the item really became owner-drawn; otherwise it is freed
        // here and nothing points at it.
        if (SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &set))
            records.push_back(std::move(record));
    }
    // A menu with no records gets no entry, so a later Restore on it does nothing.
    if (!records.empty())
        items_[menu] = std::move(records);
}

// Writes each record's original type and data back, plus its text for non-separators, then forgets
// the menu.
void TSkinMenuPainter::Restore(HMENU menu)
{
    auto it = items_.find(menu);
    if (it == items_.end())
        return;
    // A handle that is no longer a menu has nothing to write to; its records are only dropped.
    if (IsMenu(menu)) {
        for (const auto& record : it->second) {
            MENUITEMINFOW set{};
            set.cbSize = sizeof set;
            set.fMask = MIIM_FTYPE | MIIM_DATA;
            set.fType = record->OriginalType;
            set.dwItemData = record->OriginalData;
            if (!record->Separator) {
                set.fMask |= MIIM_STRING;
                set.dwTypeData = const_cast<wchar_t*>(record->Text.c_str());
            }
            SetMenuItemInfoW(menu, record->Position, TRUE, &set);
        }
    }
    items_.erase(it);
}

// Restore erases the entry it is given, so the loop ends; the destructor runs this.
void TSkinMenuPainter::RestoreAll()
{
    while (!items_.empty())
        Restore(items_.begin()->first);
}

// Made once from the system's non-client metrics and kept in font_; if the metrics cannot be read,
// the stock GUI font is returned and creation is tried again on the next call.
HFONT TSkinMenuPainter::MenuFont()
{
    if (!font_) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            font_.reset(CreateFontIndirectW(&metrics.lfMenuFont));
    }
    return font_ ? font_.get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// A bold copy of the menu font, used for the default item; if it cannot be made, the plain menu
// font is used.
HFONT TSkinMenuPainter::DefaultItemFont()
{
    if (!boldFont_) {
        LOGFONTW font{};
        if (GetObjectW(MenuFont(), sizeof font, &font) == sizeof font) {
            font.lfWeight = FW_BOLD;
            boldFont_.reset(CreateFontIndirectW(&font));
        }
    }
    return boldFont_ ? boldFont_.get() : MenuFont();
}

// GetMenuDefaultItem with TRUE gives a position, which is compared with the record's; a separator
// never counts.
bool TSkinMenuPainter::IsDefaultItem(const TSkinMenuItem& item) const
{
    return !item.Separator && GetMenuDefaultItem(item.Menu, TRUE, 0) == item.Position;
}

// Answers WM_MEASUREITEM for items that carry a record; false tells the caller the item is not
// handled here. Separators and empty texts are 8x8. Example: text 60x16, no MenuItem image,
// default gutter: width 60+26+16 = 102, height 16+8 = 24; a skin gutter of 30 makes the width 106.
bool TSkinMenuPainter::Measure(MEASUREITEMSTRUCT& mi)
{
    const TSkinMenuItem* item = Find(mi.itemData);
    if (!item || !frame_.SkinData())
        return false;
    const TSkinData& data = *frame_.SkinData();
    if (item->Separator || item->Text.empty()) {
        mi.itemWidth = 8;
        mi.itemHeight = 8;
        return true;
    }
    // The text is measured on the screen DC in the font Draw will use, bold for the default item.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, IsDefaultItem(*item) ? DefaultItemFont() : MenuFont());
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, item->Text.c_str(), -1, &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    int width = (r.right - r.left) + 26;
    if (data.MenuItem)
        width += data.MenuItem->LeftWidth;
    // Room for the gutter's own width and a margin on the right.
    mi.itemWidth = static_cast<UINT>(width + Gutter(data) - kDefaultGutter + 16);
    mi.itemHeight = static_cast<UINT>((r.bottom - r.top) + 4 + 4);
    return true;
}

// Sizes an item that has no record by its text in the menu font, through TextMenuItemSize; with no
// MenuItem image, left is -1 and adds no width.
void TSkinMenuPainter::MeasureByText(HMENU menu, UINT item, UINT flags, MEASUREITEMSTRUCT& mi)
{
    const std::wstring text = MenuItemText(menu, item, flags);
    int width = 0, height = 0;
    if (!text.empty()) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, MenuFont());
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        width = r.right - r.left;
        height = r.bottom - r.top;
    }
    const TSkinData* data = frame_.SkinData();
    const int left = data && data->MenuItem ? data->MenuItem->LeftWidth : -1;
    const SIZE size = TextMenuItemSize(width, height, text.empty(), left, frame_.Manager().Version);
    mi.itemWidth = static_cast<UINT>(size.cx);
    mi.itemHeight = static_cast<UINT>(size.cy);
}

// An item counts as default when the system flags it so or when it is the menu's default by
// position.
bool TSkinMenuPainter::Draw(const DRAWITEMSTRUCT& di)
{
    const TSkinMenuItem* item = Find(di.itemData);
    if (!item || !frame_.SkinData())
        return false;
    DrawItem(di, item->Text, item->Separator, (di.itemState & ODS_DEFAULT) != 0 || IsDefaultItem(*item));
    return true;
}

// For menu items, WM_DRAWITEM puts the menu handle in hwndItem, so the item is read by its command
// ID from there.
void TSkinMenuPainter::DrawByText(const DRAWITEMSTRUCT& di)
{
    if (!frame_.SkinData())
        return;
    auto menu = reinterpret_cast<HMENU>(di.hwndItem);
    const bool separator = (GetMenuState(menu, di.itemID, MF_BYCOMMAND) & MF_SEPARATOR) != 0;
    const bool isDefault = (di.itemState & ODS_DEFAULT) != 0 || GetMenuDefaultItem(menu, FALSE, 0) == di.itemID;
    DrawItem(di, separator ? std::wstring() : MenuItemText(menu, di.itemID, MF_BYCOMMAND), separator, isDefault);
}

// The item is composed in an off-screen DIB and copied to the item rectangle in one blit; if the
// canvas cannot be made, the item stays unpainted. Order: background, then highlight, check mark
// and text.
void TSkinMenuPainter::DrawItem(const DRAWITEMSTRUCT& di, const std::wstring& itemText, bool separator, bool isDefault)
{
    const TSkinData& data = *frame_.SkinData();
    const int w = di.rcItem.right - di.rcItem.left, h = di.rcItem.bottom - di.rcItem.top;
    TDibCanvas canvas(w, h);
    if (!canvas.Valid())
        return;
    const int gutter = Gutter(data);
    if (data.MenuBackground && !data.MenuBackground->Bitmap.Empty()) {
        TSkinImage back(w, h, MenuColour(data, SC_MENU));
        const TDataSkinObject& mb = *data.MenuBackground;
        ComposeThreeSlice(back, {0, 0, w, h}, mb.Bitmap, false, false, mb.Cells(), 1, mb.LeftWidth, mb.RightWidth);
        canvas.Draw(back, 0, 0);
    } else {
        canvas.Fill({0, 0, w, h}, MenuColour(data, SC_MENU));
    }
    HDC dc = canvas.DC();
    const bool disabled = (di.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const bool selected = (di.itemState & ODS_SELECTED) != 0;
    if (separator) {
        // A separator is two one-pixel lines, shadow above highlight, from 2 pixels past the
        // gutter to 4 before the right edge. Example: height 8 puts them on rows 3 and 4.
        const int y = h / 2;
        canvas.Fill({gutter + 2, y - 1, w - 4, y}, MenuColour(data, SC_BUTTONSHADOW));
        canvas.Fill({gutter + 2, y, w - 4, y + 1}, MenuColour(data, SC_BUTTONHILIGHT));
    } else {
        bool imageHot = false;
        // Only an enabled selected item is highlighted; the skin's item image spans the width less
        // one pixel on each side, and the text then keeps its normal colour on it.
        if (selected && !disabled) {
            if (data.MenuItem && !data.MenuItem->Bitmap.Empty()) {
                const TDataSkinObject& mo = *data.MenuItem;
                canvas.Draw(ComposeNineSlice(w - 2, h, mo.Bitmap, mo.Margins(), false, mo.Tile != 0, mo.Cells(), 2), 1,
                            0, mo.Trans != 0);
                imageHot = true;
            } else {
                canvas.Fill({1, 0, w - 1, h}, MenuColour(data, SC_HILIGHT));
            }
        }
        if (di.itemState & ODS_CHECKED) {
            RECT check{2, 0, gutter - 2, h};
            DrawFrameControl(dc, &check, DFC_MENU, DFCS_MENUCHECK | DFCS_TRANSPARENT);
        }
        // GdiFlush makes GDI finish its batched drawing on the canvas's DC before the text goes
        // on, and again before the blit.
        GdiFlush();
        HGDIOBJ old = SelectObject(dc, isDefault ? DefaultItemFont() : MenuFont());
        SetBkMode(dc, TRANSPARENT);
        COLORREF colour = MenuColour(data, SC_MENUTEXT);
        if (disabled)
            colour = MenuColour(data, SC_BUTTONSHADOW);
        else if (selected && !imageHot)
            colour = MenuColour(data, SC_HILIGHTTEXT);
        SetTextColor(dc, colour);
        // With ODS_NOACCEL the mnemonic's underline is hidden, while the '&' still does not show.
        const UINT prefix = (di.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
        std::wstring text = itemText, accel;
        // Text after the first tab is the shortcut, drawn right-aligned in the same rectangle as
        // the left-aligned label.
        if (size_t tab = text.find(L'\t'); tab != std::wstring::npos) {
            accel = text.substr(tab + 1);
            text.resize(tab);
        }
        RECT r{gutter + 6, 0, w - 8, h};
        DrawTextW(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | prefix);
        if (!accel.empty())
            DrawTextW(dc, accel.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | prefix);
        SelectObject(dc, old);
        GdiFlush();
    }
    canvas.BlitTo(di.hDC, di.rcItem.left, di.rcItem.top);
}

// ---- the skinned menu bar ----

TWinSkinMenu::TWinSkinMenu(TWinSkinForm& frame, HMENU menu)
    : frame_(frame), menu_(menu), height_(GetSystemMetrics(SM_CYMENU))
{
    // The bar's height starts at the system menu-bar height; the buttons come from the menu at
    // once.
    ReadItems();
}

// Rebuilds the buttons after the system changed the frame's menu, as when a child is maximized or
// restored.
void TWinSkinMenu::TakeMenu(HMENU menu)
{
    menu_ = menu;
    ReadItems();
}

// Every bar button is destroyed here, so Hot is cleared first when it points at one; a caption
// button stays hot.
void TWinSkinMenu::ReadItems()
{
    if (frame_.Hot && !frame_.Hot->IsCaptionButton())
        frame_.Hot = nullptr;
    items_.clear();
    if (!menu_ || !IsMenu(menu_))
        return;
    // With a maximized MDI child, items whose submenu is the child's system menu, or textless
    // items carrying a window command, are marked as merged.
    HWND child = MaximizedMdiChild();
    HMENU childSystemMenu = child ? GetSystemMenu(child, FALSE) : nullptr;
    const bool merge = frame_.SkinData() && frame_.SkinData()->MenuMerge;
    bool right = false;
    const int count = GetMenuItemCount(menu_);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {0};
        GetMenuStringW(menu_, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        GetMenuItemInfoW(menu_, static_cast<UINT>(i), TRUE, &info);
        const bool windowButton = info.wID == SC_CLOSE || info.wID == SC_RESTORE || info.wID == SC_MINIMIZE ||
                                  info.wID == SC_MAXIMIZE;
        const bool merged =
            child && ((childSystemMenu && info.hSubMenu == childSystemMenu) || (windowButton && !text[0]));
        // Once one item is right-justified, every item after it is too.
        right = right || (info.fType & MFT_RIGHTJUSTIFY) != 0;
        // Without MenuMerge the bar shows the frame's own menu only; the
        // child's buttons are the skin's to draw in the strip.
        if (merged && !merge)
            continue;
        auto item = std::make_unique<TMenuBtn>(frame_, i, text);
        item->Merged = merged;
        // Only merged items keep their command; Open posts it to the child as WM_SYSCOMMAND.
        item->Command = merged ? info.wID : 0;
        item->RightJustified = right;
        // A merged window button gets a one-character label: a multiplication sign for close, an
        // underscore for minimize and a square otherwise; the merged system menu keeps empty text
        // and is drawn as an icon.
        if (merged && !info.hSubMenu)
            item->Text = info.wID == SC_CLOSE ? L"\u00D7" : info.wID == SC_MINIMIZE ? L"_" : L"\u25A1";
        items_.push_back(std::move(item));
    }
}

// WM_MDIGETACTIVE returns the active child and fills the BOOL with whether it is maximized; null
// unless this is an MDI frame with a client and a maximized active child.
HWND TWinSkinMenu::MaximizedMdiChild() const
{
    if (frame_.FormKind != fkMdiFrame)
        return nullptr;
    HWND client = FindWindowExW(frame_.Handle(), nullptr, L"MDIClient", nullptr);
    if (!client)
        return nullptr;
    BOOL maximized = FALSE;
    auto child = reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)));
    return maximized ? child : nullptr;
}

// Lays out and draws every button in a canvas the size of the strip, then blits it at the strip's
// place; it also stores each button's BoundsRect in window coordinates, so ItemAt and Open follow
// the last paint.
void TWinSkinMenu::Paint(HDC dc, const TSkinRect& strip)
{
    const TSkinData* data = frame_.SkinData();
    if (!data || strip.Width() <= 0 || strip.Height() <= 0)
        return;
    TDibCanvas canvas(strip.Width(), strip.Height());
    if (!canvas.Valid())
        return;
    if (data->MenuBar && !data->MenuBar->Bitmap.Empty()) {
        const TDataSkinObject& mb = *data->MenuBar;
        // An active frame or a one-cell image uses the first cell; an inactive frame uses the
        // second.
        const int cell = frame_.ActiveFlag || mb.Cells() == 1 ? 1 : 2;
        canvas.Draw(ComposeNineSlice(strip.Width(), strip.Height(), mb.Bitmap, {}, true, false, mb.Cells(), cell), 0, 0);
    } else {
        canvas.Fill({0, 0, strip.Width(), strip.Height()}, MenuColour(*data, SC_MENUBAR));
    }
    HDC cdc = canvas.DC();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The font is made for each paint and released by TGdiHandle when Paint returns.
    TGdiHandle<HFONT> font(CreateFontIndirectW(&metrics.lfMenuFont));
    HGDIOBJ old = SelectObject(cdc, font ? font.get() : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(cdc, TRANSPARENT);
    // Widths first: the right-justified items are laid out from the right edge.
    const int iconSize = GetSystemMetrics(SM_CXSMICON);
    std::vector<int> widths;
    int rightWidth = 0;
    for (auto& item : items_) {
        // A textless merged item is an icon plus 8 pixels; others are their text width plus 16, or
        // plus 10 when merged. Example: a 16-pixel icon gives 24.
        int width = iconSize + 8;
        if (!(item->Merged && item->Text.empty())) {
            RECT measure{0, 0, 0, 0};
            DrawTextW(cdc, item->Text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
            width = (measure.right - measure.left) + (item->Merged ? 10 : 16);
        }
        widths.push_back(width);
        if (item->RightJustified)
            rightWidth += width;
    }
    HWND child = MaximizedMdiChild();
    int x = 4;
    bool rightStarted = false;
    for (size_t i = 0; i < items_.size(); ++i) {
        TMenuBtn* item = items_[i].get();
        const int width = widths[i];
        if (item->RightJustified && !rightStarted) {
            rightStarted = true;
            // The first right-justified item jumps so that the right group ends 2 pixels before
            // the strip's edge, but never back over placed items. Example: strip 400 wide, right
            // group 60, gives x = 338.
            x = std::max(x, strip.Width() - 2 - rightWidth);
        }
        RECT r{x, 0, x + width, strip.Height()};
        item->BoundsRect = {strip.Left + x, strip.Top, strip.Left + x + width, strip.Bottom};
        item->Visible = true;
        // A button is lit only while it is hot and not in its normal state.
        const bool lit = frame_.Hot == item && item->ButtonState != nbNormal;
        if (lit)
            canvas.Fill(r, MenuColour(*data, SC_HILIGHT));
        GdiFlush();
        if (item->Merged && item->Text.empty()) {
            // The child's system menu shows as the child's icon.
            HICON icon = child ? reinterpret_cast<HICON>(SendMessageW(child, WM_GETICON, ICON_SMALL, 0)) : nullptr;
            // Falls back to the class's small icon, then to the stock application icon.
            if (!icon && child)
                icon = reinterpret_cast<HICON>(GetClassLongPtrW(child, GCLP_HICONSM));
            if (!icon)
                icon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
            DrawIconEx(cdc, x + 4, (strip.Height() - iconSize) / 2, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
        } else {
            SetTextColor(cdc, MenuColour(*data, lit ? SC_HILIGHTTEXT : SC_MENUBARTEXT));
            DrawTextW(cdc, item->Text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
        GdiFlush();
        x += width;
    }
    SelectObject(cdc, old);
    GdiFlush();
    canvas.BlitTo(dc, strip.Left, strip.Top);
}

// p is in window coordinates, as BoundsRect is; the first visible button containing it wins.
TMenuBtn* TWinSkinMenu::ItemAt(POINT p)
{
    for (auto& item : items_) {
        const TSkinRect& r = item->BoundsRect;
        if (item->Visible && p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom)
            return item.get();
    }
    return nullptr;
}

// Key 0 opens the first item; any other key opens the first item whose character after its first
// '&' matches case-insensitively. Returns whether an item was opened.
bool TWinSkinMenu::OpenByKey(WPARAM key)
{
    if (items_.empty())
        return false;
    if (key == 0) {
        Open(items_.front()->Index);
        return true;
    }
    const wchar_t wanted = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(key)));
    for (auto& item : items_) {
        const size_t amp = item->Text.find(L'&');
        if (amp != std::wstring::npos && amp + 1 < item->Text.size() &&
            static_cast<wchar_t>(std::towlower(item->Text[amp + 1])) == wanted) {
            Open(item->Index);
            return true;
        }
    }
    return false;
}

// index is the item's position in the native menu; a merged item does nothing when no child is
// maximized now.
void TWinSkinMenu::Open(int index)
{
    auto found = std::find_if(items_.begin(), items_.end(), [&](const auto& b) { return b->Index == index; });
    if (found == items_.end())
        return;
    HWND window = frame_.Handle();
    TMenuBtn& item = **found;
    RECT wr;
    GetWindowRect(window, &wr);
    HMENU sub = GetSubMenu(menu_, index);
    // The maximized child's items act on the child, not on the frame.
    HWND child = item.Merged ? MaximizedMdiChild() : nullptr;
    if (item.Merged && !child)
        return;
    // An item without a submenu acts at once: a merged one posts its command to the child as
    // WM_SYSCOMMAND, any other posts WM_COMMAND with its ID, and an ID of -1 posts nothing.
    if (!sub) {
        const UINT id = GetMenuItemID(menu_, index);
        if (child)
            PostMessageW(child, WM_SYSCOMMAND, item.Command, 0);
        else if (id != static_cast<UINT>(-1))
            PostMessageW(window, WM_COMMAND, id, 0);
        return;
    }
    // The button shows pressed and hot while the pop-up's modal loop runs.
    item.ButtonState = nbPressed;
    frame_.Hot = &item;
    item.Repaint();
    // The skin may be removed while the menu is open, and the bar with its frame.
    const std::shared_ptr<const bool> alive = frame_.AliveToken();
    TWinSkinForm* frame = &frame_;
    const TWinSkinMenu* self = this;
    // TPM_RETURNCMD makes the call return the chosen ID instead of sending it, so it can be routed
    // to the child; the pop-up opens below the button in screen coordinates. The modal loop can
    // destroy or reskin the frame.
    const UINT command = static_cast<UINT>(TrackPopupMenu(sub, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                          wr.left + item.BoundsRect.Left,
                                                          wr.top + item.BoundsRect.Bottom, 0, window, nullptr));
    // If the frame window is gone, nothing is posted.
    if (!IsWindow(window))
        return;
    HWND target = child ? child : window;
    const UINT message = child ? WM_SYSCOMMAND : WM_COMMAND;
    // A cleared token or a new bar means this object and the item may be freed; only the saved
    // locals are used, and the command is still posted.
    if (!*alive || frame->MenuBar.get() != self) {
        if (command && IsWindow(target))
            PostMessageW(target, message, command, 0);
        return;
    }
    item.ButtonState = nbNormal;
    if (frame_.Hot == &item)
        frame_.Hot = nullptr;
    item.Repaint();
    // A command of 0 means the pop-up was dismissed without a choice.
    if (command && IsWindow(target))
        PostMessageW(target, message, command, 0);
}

// A press on a bar button opens that button's item through the frame's bar.
void TMenuBtn::MouseDown(POINT)
{
    if (Owner.MenuBar)
        Owner.MenuBar->Open(Index);
}

// Redraws the whole bar strip, not just this button, in the window DC: between the left and right
// borders, below the caption, MenuBar pixels high; nothing unless the frame is ready.
void TMenuBtn::Repaint()
{
    if (!Owner.MenuBar || Owner.FrameState != fsReady)
        return;
    RECT wr;
    GetWindowRect(Owner.Handle(), &wr);
    const TFrameMetrics& m = Owner.Metrics;
    if (HDC dc = GetWindowDC(Owner.Handle())) {
        Owner.MenuBar->Paint(dc, {m.Left, m.Caption, (wr.right - wr.left) - m.Right, m.Caption + m.MenuBar});
        ReleaseDC(Owner.Handle(), dc);
    }
}
