#include "OpenerOutcome.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

using namespace varelo;

namespace {

struct OpenerCase
{
    const char* Name;
    bool EndedNormally;
    int ExitCode;
    const char* ErrorOutput;
    const char* Failure; // nullptr: the document was shown
};

// What openers and the editors they start really write, and what of it means a failure.
const OpenerCase OpenerCases[] = {
    {"quiet success", true, 0, "", nullptr},
    {"an editor's warnings", true, 0,
     "(gedit:4242): Gtk-WARNING **: 10:00:00.000: Theme parsing error: gtk.css:1:1\n"
     "dbus-daemon[1]: Activating service name='org.a11y.Bus'\n",
     nullptr},
    {"an entry that needs a terminal", true, 0,
     "gio: file:///home/pilot/Varelo/TOD_Report.txt: Failed to find terminal\n",
     "gio: file:///home/pilot/Varelo/TOD_Report.txt: Failed to find terminal"},
    {"no application for the type", true, 4, "xdg-open: no method available for opening 'x'\n",
     "the desktop's opener ended with exit code 4"},
    {"no handler said in words", true, 3, "kde-open: No application found for text/plain\n",
     "kde-open: No application found for text/plain"},
    {"a silent failure", true, 2, "", "the desktop's opener ended with exit code 2"},
    {"a crash", false, 0, "", "the desktop's opener stopped unexpectedly"},
};

class OpenerOutcomeTest : public testing::TestWithParam<OpenerCase>
{
};

TEST_P(OpenerOutcomeTest, OnlyAFailureSaidOrAFailedEndCounts)
{
    const OpenerCase& c = GetParam();
    const std::optional<QString> failure =
        OpenerFailure(c.EndedNormally, c.ExitCode, QString::fromUtf8(c.ErrorOutput));
    if (c.Failure)
        EXPECT_EQ(failure, QString::fromUtf8(c.Failure));
    else
        EXPECT_EQ(failure, std::nullopt) << failure->toStdString();
}

INSTANTIATE_TEST_SUITE_P(Openers, OpenerOutcomeTest, testing::ValuesIn(OpenerCases),
                         [](const testing::TestParamInfo<OpenerCase>& info) {
                             std::string name = info.param.Name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

} // namespace
