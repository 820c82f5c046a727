#pragma once

#include "BuiltWhenShown.h"
#include "DescentPlan.h"
#include "PlanSettings.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;

namespace varelo::ui {

class LiveDescentStrip;
class ProfilePicture;
class WindowSet;

/// The descent planner: for the calculator's entries and the planner's own speeds and winds, the
/// profile picture, the descent card, what a late descent needs and how the answer moves with the
/// wind, the rate and the speed; the card can be copied, the picture saved and both printed.
class DescentPlannerWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    DescentPlannerWindow(const WindowSet& windows, QWidget* owner);

    /// Plans for these entries (the calculator's, in field order) and shows the window.
    void showPlanFor(const QStringList& entryTexts);
    /// Plans anew when the window is open; the calculator calls it after each Calculate.
    void follow(const QStringList& entryTexts);
    /// Forgets the plan and the distance and altitude typed here; the calculator's Clear All.
    void clear();
    const DescentPlan& plan() const { return m_plan; }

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
    QGroupBox* buildSettings(QWidget* parent);
    void connectHandlers();
    void showSettings();
    std::optional<PlanOptions> typedSettings();
    std::optional<std::vector<WindLevel>> typedWinds();
    void keepSettings(const PlanOptions& typed);
    void replan();
    void showPlan();
    void followSimulator();
    double typedMiles() const;
    void showLateAnswer();

    void onSettingEdited();
    void onCopy();
    void onSavePicture();
    void onPrint();

    const WindowSet& m_windows;
    PlanSettingsStore m_store; // the settings' files, read when the window is made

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
    QStringList m_entryTexts;
    PlanOptions m_options; // the last good settings, as kept in their files
    DescentPlan m_plan;

    // The descent followed live from a linked simulator, at the top of the window.
    LiveDescentStrip* m_liveStrip = nullptr;
};

} // namespace varelo::ui
