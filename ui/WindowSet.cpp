#include "WindowSet.h"

#include "AboutPage.h"
#include "Controls.h"
#include "Error.h"
#include "ErrorReport.h"
#include "LabelEnteryPage.h"
#include "ProfilePage.h"
#include "SamplePage.h"
#include "Setup.h"
#include "SetupHelp.h"
#include "WriteHelpPage.h"
#include "decent.h"
#include "help.h"
#include "write.h"

namespace varelo::ui {

namespace {

// A window whose creation fails is reported and left out; start-up goes on with the next.
template <class Window, class... Args> void create(Window*& slot, Args&&... args)
{
    ErrorReport::Run([&] { slot = new Window(std::forward<Args>(args)...); });
}

} // namespace

WindowSet::WindowSet()
{
    InstallEnterPressesButtons();
    Form4 = new TForm4(*this);
    create(About, *this, Form4);
    create(ErrorPage, *this, Form4);
    create(HelpForm, *this, Form4);
    create(SetupPage, *this, Form4);
    create(LabelChange, *this, Form4);
    create(PrintTOD, *this, Form4);
    create(WriteHelp, *this, Form4);
    create(Sample, *this, Form4);
    create(HelpSetupPage, *this, Form4);
    create(ProfilePage, *this, Form4);
}

WindowSet::~WindowSet()
{
    delete Form4; // and with it every other window
}

} // namespace varelo::ui
