#pragma once

#include "BuiltWhenShown.h"
#include "PlanOptions.h"

#include <QWidget>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;

namespace varelo::ui {

class AppState;
class LiveDescentStrip;
class ProfilePicture;

/// The descent planner: the state's plan for the calculator's entries and the planner's own
/// speeds and winds, shown as the profile picture, the descent card, what a late descent needs
/// and how the answer moves with the wind, the rate and the speed; the card can be copied, the
/// picture saved and both printed. It follows each new plan, and forgets the distance and
/// altitude typed here when the calculator is cleared.
class DescentPlannerWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    DescentPlannerWindow(AppState& state, QWidget* owner);

    /// Plans for the calculator's entries as they stand and shows the window.
    void open();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    // A setting with a figure of its own: its field and the line beside it that refuses a value.
    struct SettingControls
    {
        QLineEdit* Field = nullptr;
        QLabel* Problem = nullptr;
    };
    static constexpr int SettingCount = 5;
    static constexpr int WindColumns = 3; // altitude, direction, speed

    void build() override;
    void buildControls();
    void buildPlanArea(QWidget* parent);
    QLayout* buildLateDescent();
    QGroupBox* buildSettings(QWidget* parent);
    QLayout* buildButtons();
    void orderTabs();
    void connectHandlers();
    void showSettings();
    std::optional<PlanOptions> typedSettings();
    std::optional<std::vector<WindLevel>> typedWinds();
    void showPlan();
    void forgetTyped();
    void followSimulator();
    double typedMiles() const;
    void showLateAnswer();

    void onSettingEdited();
    void onCopy();
    void onSavePicture();
    void onPrint();

    AppState& m_state;

    QScrollArea* m_scroll = nullptr;
    QLabel* m_message = nullptr; // shown instead of the plan when there is none
    QWidget* m_planArea = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_basis = nullptr;
    ProfilePicture* m_picture = nullptr;
    QTableWidget* m_card = nullptr;
    QTableWidget* m_whatIf = nullptr;
    QLineEdit* m_distanceNow = nullptr;
    QLineEdit* m_altitudeNow = nullptr;
    QLabel* m_lateAnswer = nullptr;
    QRadioButton* m_asFlown = nullptr;
    QRadioButton* m_asCalculator = nullptr;
    std::array<SettingControls, SettingCount> m_settings;
    std::array<std::array<QLineEdit*, WindColumns>, MostWindLevels> m_winds{};
    QLabel* m_windsProblem = nullptr;
    QLabel* m_settingsNote = nullptr; // files that did not parse, or a save that failed
    QLabel* m_keepStatus = nullptr;   // what became of the last copy, save or print
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;

    // The descent followed live from a linked simulator, at the top of the window.
    LiveDescentStrip* m_liveStrip = nullptr;
};

} // namespace varelo::ui
