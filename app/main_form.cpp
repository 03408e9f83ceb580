/*
 * Builds the main window from the kLayout table. Each control gets its bounds, font, caption, tab
 * order and parent, and the typed member pointers are then fetched back by name. Events are routed
 * to logic_, which handles lookup, filtering, row clicks and the chain game; text is converted
 * between wide strings and GBK at this boundary, and logic_ is given the form itself as its view.
 * The constructor's order matters: the store read starts first, the skin loads once the windows
 * exist, and the start-up list fills last. Any exception from that last step is reported without
 * stopping the window from opening.
 */
#include "app/main_form.h"

#include <exception>

#include "app/help_texts.h"
#include "app/home_page.h"
#include "app/program_store.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/clipboard.h"
#include "ui/combo_box.h"
#include "ui/db_grid_eh.h"
#include "ui/edit.h"
#include "ui/flat_memo.h"
#include "ui/gbk_text.h"
#include "ui/group_box.h"
#include "ui/label.h"
#include "ui/popup_menu.h"
#include "ui/screen.h"
#include "ui/skin/data/skin_data.h"
#include "ui/skin/win32/win32_platform.h"
#include "ui/skin/win32/win32_skin_resource.h"

namespace {

// Link and Label both make a TLabel; CreateControls gives a Link the hand cursor.
enum class TKind { GroupBox, Label, Link, Edit, ComboBox, Button, Grid, Memo };

// One row of the window's layout. Positions are relative to the parent; a
// font height is the character height in pixels; no face means the form's.
struct TControlRow {
    const char* Name;
    TKind Kind;
    const char* Parent;  // nullptr: the form
    int Left, Top, Width, Height;
    const wchar_t* Face;
    int FontHeight;
    TColor FontColor;
    const wchar_t* Text;
    // Applied only to windowed controls; a label's value is ignored.
    int TabOrder;
};

constexpr const wchar_t* kFormFace = L"MS Sans Serif";
constexpr const wchar_t* kSongti = L"\u5B8B\u4F53";  // 宋体

// In creation order: a parent comes before what it holds.
constexpr TControlRow kLayout[] = {
    {"GroupBox1", TKind::GroupBox, nullptr, 16, 16, 401, 105, nullptr, 13, clWindowText, L"成语速查", 0},
    {"Label4", TKind::Link, "GroupBox1", 112, 2, 57, 13, nullptr, 11, clWindowText, L"使用说明", 0},
    {"soedit", TKind::Edit, "GroupBox1", 32, 40, 153, 28, nullptr, 16, clPurple, kSoeditPlaceholder, 0},
    {"ComboBox1", TKind::ComboBox, "GroupBox1", 187, 40, 81, 28, nullptr, 16, clWindowText, L"", 1},
    {"Button1", TKind::Button, "GroupBox1", 296, 34, 81, 38, kSongti, 16, clNavy, L"查找", 2},
    {"GroupBox2", TKind::GroupBox, nullptr, 16, 125, 225, 428, nullptr, 13, clWindowText, L"成语检索", 1},
    {"Edit1", TKind::Edit, "GroupBox2", 8, 24, 209, 28, nullptr, 16, clPurple, kEdit1Placeholder, 1},
    {"DBGridEh1", TKind::Grid, "GroupBox2", 8, 52, 209, 365, nullptr, 13, clWindowText, L"", 0},
    {"GroupBox3", TKind::GroupBox, nullptr, 256, 125, 513, 428, nullptr, 13, clWindowText, L"成语释义", 2},
    {"FlatMemo1", TKind::Memo, "GroupBox3", 8, 24, 497, 393, nullptr, 16, clWindowText, L"", 0},
    {"GroupBox4", TKind::GroupBox, nullptr, 432, 16, 337, 105, nullptr, 13, clWindowText, L"成语接龙游戏", 3},
    {"jl", TKind::Edit, "GroupBox4", 16, 40, 129, 28, nullptr, 16, clPurple, kJlPlaceholder, 0},
    {"ComboBox2", TKind::ComboBox, "GroupBox4", 147, 40, 57, 28, nullptr, 16, clWindowText, L"", 2},
    {"Label1", TKind::Label, "GroupBox4", 208, 43, 19, 19, kSongti, 19, clWindowText, L"条", 0},
    {"Button2", TKind::Button, "GroupBox4", 248, 34, 77, 38, kSongti, 16, clNavy, L"接龙", 1},
    {"Label5", TKind::Link, "GroupBox4", 120, 2, 57, 13, nullptr, 11, clWindowText, L"使用说明", 0},
    {"Label6", TKind::Link, "GroupBox4", 284, 2, 33, 13, nullptr, 11, clWindowText, L"关于", 0},
    {"Label2", TKind::Label, nullptr, 18, 568, 231, 14, nullptr, 12, clRed, L"", 0},
    {"Label3", TKind::Link, nullptr, 710, 568, 59, 14, nullptr, 12, clNavy, L"官方网站", 0},
};

// The index of the chosen entry is what QuickLookup receives, so reordering this list changes what
// each index means.
const std::vector<std::wstring> kSearchModes = {L"模糊", L"精确", L"词首", L"词尾", L"拼音", L"简拼", L"释义"};
// The chosen entry's text is passed on as the chain length; the list is never parsed here.
const std::vector<std::wstring> kChainLengths = {L"2", L"3", L"4", L"5", L"6", L"7", L"8",
                                                 L"9", L"10", L"15", L"20", L"30", L"40", L"50"};
// Must still point at "10" whenever kChainLengths changes.
constexpr int kTenIdioms = 8;  // "10", the ninth entry

// One control type per kind; the final nullptr is reached only for a value outside the enum.
TControl* MakeControl(TComponent& owner, TKind kind)
{
    switch (kind) {
    case TKind::GroupBox:
        return owner.Make<TGroupBox>();
    case TKind::Label:
    case TKind::Link:
        return owner.Make<TLabel>();
    case TKind::Edit:
        return owner.Make<TEdit>();
    case TKind::ComboBox:
        return owner.Make<TComboBox>();
    case TKind::Button:
        return owner.Make<TButton>();
    case TKind::Grid:
        return owner.Make<TDBGridEh>();
    case TKind::Memo:
        return owner.Make<TFlatMemo>();
    }
    return nullptr;
}

template <class T>
T* Named(const TComponent& owner, const char* name)
{
    // Yields nullptr when no component has the name or its type differs.
    return dynamic_cast<T*>(owner.FindComponent(name));
}

} // namespace

// logic_ gets the form while every control pointer is still null; StartUp, which fills the list,
// runs only after the controls exist.
TForm1::TForm1(TComponent* owner) : TForm(owner), logic_(*this, ProgramStore())
{
    // The store is read on a worker while the controls are made.
    logic_.BeginStartUp();
    Name = "Form1";
    SetCaption(L"Quorlen");
    SetClientSize(785, 595);
    Position = TPosition::ScreenCenter;
    MinimizeBox = true;
    AppWindow = true;
    SetColor(clBtnFace);
    Font() = TFont(kFormFace, 13);

    // The order is required: the menu attaches to FlatMemo1, the events need N1 to N5, Handle()
    // makes the windows, and the skin needs those windows.
    CreateControls();
    CreatePopupMenu();
    WireEvents();
    Handle();
    LoadSkin();

    // The default chain length, "10", is chosen before start-up runs.
    ComboBox2->SetItemIndex(kTenIdioms);
    try {
        logic_.StartUp();
    } catch (...) {
        // The window still opens, with whatever the list holds.
        if (TApplication* app = Application())
            app->HandleException(std::current_exception());
    }
}

TForm1::~TForm1()
{
    // The windows go while the handlers' targets still exist.
    DestroyHandle();
}

void TForm1::CreateControls()
{
    // Because parents come before children in kLayout, Named finds each parent already made; a
    // child listed before its parent would get no parent.
    for (const TControlRow& row : kLayout) {
        TControl* c = MakeControl(*this, row.Kind);
        c->Name = row.Name;
        c->SetBounds(row.Left, row.Top, row.Width, row.Height);
        // A row with no face uses the form's face, at the row's own height and colour.
        c->Font() = TFont(row.Face ? row.Face : kFormFace, row.FontHeight, row.FontColor);
        c->SetCaption(row.Text);
        if (row.Kind == TKind::Link)
            c->SetCursor(crHandPoint);
        if (auto* windowed = dynamic_cast<TWinControl*>(c))
            windowed->SetTabOrder(row.TabOrder);
        TWinControl* parent = row.Parent ? Named<TWinControl>(*this, row.Parent) : this;
        c->SetParent(parent);
    }
    // Fetched only after every control is made; a misspelt name leaves its pointer null.
    GroupBox1 = Named<TGroupBox>(*this, "GroupBox1");
    Label4 = Named<TLabel>(*this, "Label4");
    soedit = Named<TEdit>(*this, "soedit");
    ComboBox1 = Named<TComboBox>(*this, "ComboBox1");
    Button1 = Named<TButton>(*this, "Button1");
    GroupBox2 = Named<TGroupBox>(*this, "GroupBox2");
    Edit1 = Named<TEdit>(*this, "Edit1");
    DBGridEh1 = Named<TDBGridEh>(*this, "DBGridEh1");
    GroupBox3 = Named<TGroupBox>(*this, "GroupBox3");
    FlatMemo1 = Named<TFlatMemo>(*this, "FlatMemo1");
    GroupBox4 = Named<TGroupBox>(*this, "GroupBox4");
    jl = Named<TEdit>(*this, "jl");
    ComboBox2 = Named<TComboBox>(*this, "ComboBox2");
    Label1 = Named<TLabel>(*this, "Label1");
    Button2 = Named<TButton>(*this, "Button2");
    Label5 = Named<TLabel>(*this, "Label5");
    Label6 = Named<TLabel>(*this, "Label6");
    Label2 = Named<TLabel>(*this, "Label2");
    Label3 = Named<TLabel>(*this, "Label3");

    ComboBox1->SetItems(kSearchModes);
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItems(kChainLengths);
    // Hidden until ShowCurrentIdiom first sets it.
    Label2->SetVisible(false);
}

void TForm1::CreatePopupMenu()
{
    PopupMenu1 = Make<TPopupMenu>();
    PopupMenu1->Name = "PopupMenu1";
    // Each item is owned by the form and added to the menu in call order.
    auto item = [this](const char* name, const wchar_t* caption) {
        TMenuItem* made = Make<TMenuItem>();
        made->Name = name;
        made->Caption = caption;
        PopupMenu1->Add(made);
        return made;
    };
    N1 = item("N1", L"全选");
    N2 = item("N2", L"-");
    N3 = item("N3", L"复制");
    N4 = item("N4", L"-");
    N5 = item("N5", L"关于...");
    // The menu is attached only to the memo.
    FlatMemo1->SetPopupMenu(PopupMenu1);
}

void TForm1::WireEvents()
{
    // Box texts are converted to GBK before logic_ sees them, and the search mode goes as its list
    // index.
    Button1->OnClick = [this](TControl&) { logic_.QuickLookup(WideToGbk(soedit->Text()), ComboBox1->ItemIndex()); };
    Edit1->OnChange = [this](TCustomEdit&) { logic_.FilterChanged(WideToGbk(Edit1->Text())); };
    DBGridEh1->OnCellClick = [this](TDBGridEh&, uint32_t row) { logic_.RowClicked(row); };
    Button2->OnClick = [this](TControl&) { logic_.StartChain(WideToGbk(jl->Text()), WideToGbk(ComboBox2->Text())); };

    soedit->OnClick = [this](TControl&) { ClearPlaceholder(*soedit, kSoeditPlaceholder); };
    Edit1->OnClick = [this](TControl&) { ClearPlaceholder(*Edit1, kEdit1Placeholder); };
    jl->OnClick = [this](TControl&) { ClearPlaceholder(*jl, kJlPlaceholder); };

    // Enter runs the box's own button, as users expect of a search box.
    soedit->OnKeyPress = [this](TWinControl&, wchar_t& key) {
        // Clearing the key keeps the edit from acting on Enter itself.
        if (key == L'\r') {
            key = 0;
            Button1->Click();
        }
    };
    jl->OnKeyPress = [this](TWinControl&, wchar_t& key) {
        if (key == L'\r') {
            key = 0;
            Button2->Click();
        }
    };

    FlatMemo1->OnDblClick = [this](TControl&) { FlatMemo1->SelectAll(); };
    N1->OnClick = [this](TMenuItem&) { FlatMemo1->SelectAll(); };
    N3->OnClick = [this](TMenuItem&) { CopyMemo(); };
    N5->OnClick = [this](TMenuItem&) { ShowAbout(); };
    // The label goes through N5 so both entries share ShowAbout.
    Label6->OnClick = [this](TControl&) { N5->Click(); };
    // The bar is refitted after every change to the memo's text.
    FlatMemo1->OnChange = [this](TCustomEdit&) { FitMemoScrollBar(); };

    Label4->OnClick = [](TControl&) { ShowInformation(kSearchHelpText); };
    Label5->OnClick = [](TControl&) { ShowInformation(kChainHelpText); };
    Label3->OnClick = [this](TControl&) { OpenHomePage(); };
}

void TForm1::LoadSkin()
{
    // SkinData1, the skin component, is read with the form: its Loaded runs
    // here, once the controls have their windows and before the start-up
    // list fills them, so the first paint is already skinned.
    // The platform answers hold no state; one serves every component.
    static const TWin32SkinPlatform platform;
    // The skin data comes from this module's own resources.
    SkinData1 = CreateStoredSkinData(platform, GetModuleHandleW(nullptr));
    SkinData1->OwnerForm = this;
    SkinData1->Loaded();
}

void TForm1::ClearPlaceholder(TEdit& edit, const wchar_t* placeholder)
{
    // Only the placeholder is cleared; text the user typed is left alone.
    if (edit.Text() != placeholder)
        return;
    edit.SelectAll();
    edit.SetText(L"");
    // Placeholders are drawn in purple by kLayout; typed text uses the normal window text colour.
    edit.Font().SetColor(clWindowText);
}

void TForm1::CopyMemo()
{
    CopyTextToClipboard(Handle(), FlatMemo1->Text());
    ShowInformation(kCopiedText);
}

void TForm1::FitMemoScrollBar()
{
    // Lines are counted without the bar: with it the text wraps sooner, and a
    // count taken at that width would make the answer depend on the last one.
    FlatMemo1->SetScrollBars(TScrollStyle::None);
    // At kMemoScrollBarLines displayed lines or more, the vertical bar is shown; below that, there
    // is none.
    if (FlatMemo1->DisplayedLineCount() >= kMemoScrollBarLines)
        FlatMemo1->SetScrollBars(TScrollStyle::Vertical);
}

void TForm1::ShowAbout()
{
    // The about form is found among the screen's forms rather than held in a pointer. If none
    // inherits from TForm3, nothing happens.
    for (size_t i = 0; i < Screen().FormCount(); ++i) {
        TCustomForm* form = Screen().Forms(i);
        if (form->InheritsFrom("TForm3")) {
            // Modal, so this returns only once the about window is hidden again.
            form->ShowModal();
            return;
        }
    }
}

void TForm1::OpenHomePage()
{
    std::string address = HomePageAddress();
    // The address is widened byte for byte, which suits ASCII only.
    if (TApplication* app = Application())
        app->OpenDocument(Handle(), std::wstring(address.begin(), address.end()));
}

void TForm1::ListChanged(const TListModel& list)
{
    DBGridEh1->SetModel(&list);
}

void TForm1::SetExplanationCaption(const std::string& caption)
{
    // Captions come in as GBK and are widened for the control.
    GroupBox3->SetCaption(GbkToWide(caption));
}

void TForm1::SetMemoText(const std::string& text)
{
    FlatMemo1->SetText(GbkToWide(text));
}

std::string TForm1::MemoText() const
{
    // The memo's text goes back to logic_ as GBK, the same encoding SetMemoText takes.
    return WideToGbk(FlatMemo1->Text());
}

// Sets the colour before the caption and makes the label visible on every call.
void TForm1::ShowCurrentIdiom(const std::string& text, TColourRef colour)
{
    Label2->Font().SetColor(colour);
    Label2->SetCaption(GbkToWide(text));
    Label2->SetVisible(true);
}

TColourRef TForm1::CurrentIdiomColour() const
{
    // Returns Label2's current font colour, as last set by ShowCurrentIdiom or by the layout.
    return Label2->Font().Color();
}

// The scope operator calls the global ShowWarning, not this member, so the call cannot recurse.
void TForm1::ShowWarning(const std::string& message)
{
    ::ShowWarning(GbkToWide(message));
}
