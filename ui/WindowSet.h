#pragma once

namespace varelo::ui {

class TForm4;
class TAbout;
class TErrorPage;
class THelpForm;
class TSetupPage;
class TLabelChange;
class TPrintTOD;
class TWriteHelp;
class TSample;
class THelpSetupPage;
class TProfilePage;

/// The program's eleven windows, one of each, created hidden in their fixed order; the names are
/// those by which the windows reach one another. The calculator is created first and owns the
/// others, which open above it and have no task-bar button of their own.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    TForm4* Form4 = nullptr;
    TAbout* About = nullptr;
    TErrorPage* ErrorPage = nullptr;
    THelpForm* HelpForm = nullptr;
    TSetupPage* SetupPage = nullptr;
    TLabelChange* LabelChange = nullptr;
    TPrintTOD* PrintTOD = nullptr;
    TWriteHelp* WriteHelp = nullptr;
    TSample* Sample = nullptr;
    THelpSetupPage* HelpSetupPage = nullptr;
    TProfilePage* ProfilePage = nullptr;
};

} // namespace varelo::ui
