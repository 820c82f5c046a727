#pragma once

#include "BuiltWhenShown.h"
#include "PlanOptions.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QBoxLayout;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;

namespace varelo {
struct RoutePlan;
}

namespace varelo::ui {

class AppState;
class LiveDescentStrip;
class ProfilePicture;
class RouteEditor;
class RoutePicture;

/// The descent planner: the state's plan for the calculator's entries and the planner's own
/// settings, shown as the headline and what the plan rests on, the profile picture, the descent
/// card, what a late descent needs and how the answer moves with the wind, the rate and the
/// speed; the card can be copied, the picture saved and both printed. It follows each new plan,
/// and forgets the distance and altitude typed here when the calculator is cleared.
///
/// The settings stand in a panel beside the plan, grouped as a pilot looks for them ("Descent",
/// "Speeds and winds"). A setting is taken as the user leaves its field or presses Enter, and
/// only when it is valid: a value refused is marked and says why beside its field, and leaves
/// the plan and the setting's file as they were; every other setting is taken on its own.
class DescentPlannerWindow : public BuiltWhenShown<QWidget>
{
    Q_OBJECT
public:
    DescentPlannerWindow(AppState& state, QWidget* owner);
    ~DescentPlannerWindow() override;

    /// Plans for the calculator's entries as they stand and shows the window.
    void open();

signals:
    /// F1 or the Help button asks for the planner's help.
    void helpAsked();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A setting that is one figure: its field and the line under it that refuses a value.
    struct FigureControls
    {
        QLineEdit* field = nullptr;
        QLabel* problem = nullptr;
    };
    static constexpr int FigureCount = 7;
    static constexpr int WindColumns = 3; // altitude, direction, speed

    void build() override;
    void buildControls();
    QWidget* buildHead(QWidget* parent);
    void buildPlanArea(QWidget* parent);
    QLayout* buildLateDescent();
    QWidget* buildSettings(QWidget* parent);
    QGroupBox* buildDescentGroup(QWidget* parent);
    QGroupBox* buildSpeedsGroup(QWidget* parent);
    void addFigureRow(size_t figure, QWidget* group, QGridLayout* grid);
    QLayout* buildWinds(QWidget* group);
    QLayout* buildButtons();
    void orderTabs();
    void connectHandlers();
    void fitToWidth();

    void showSettings();
    void showFigure(size_t figure, const PlanOptions& settings);
    void showWinds(const PlanOptions& settings);
    void enableForModel();
    void takeFigure(size_t figure);
    void takeWinds(const QLineEdit* left);
    void takeChoices();
    void keep(const PlanOptions& wanted);
    std::optional<std::vector<WindLevel>> typedWinds(const QLineEdit* left);

    void showPlan();
    void forgetTyped();
    void followSimulator();
    double typedMiles() const;
    void showLateAnswer();
    void showRoutePlan();
    static void showLines(QLabel* label, const QStringList& lines);

    // The route whose picture is shown, whose plan Copy, Save Picture and Print give; none
    // when the plan to one fix is shown.
    std::shared_ptr<const RoutePlan> shownRoute() const;
    void onCopy();
    void onSavePicture();
    void onPrint();

    AppState& m_state;

    QScrollArea* m_scroll = nullptr;
    QBoxLayout* m_body = nullptr; // the plan and the settings: side by side, or one above the other
    QLabel* m_message = nullptr;  // shown instead of the plan when there is none
    QWidget* m_head = nullptr;    // the headline and the basis
    QWidget* m_planArea = nullptr;
    QWidget* m_settingsPanel = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_basis = nullptr;
    ProfilePicture* m_picture = nullptr;
    RoutePicture* m_routePicture = nullptr; // in the picture's place along a route
    QLabel* m_misses = nullptr;             // the restrictions the route's plan misses
    QTableWidget* m_card = nullptr;
    QTabWidget* m_lowerTabs = nullptr; // the card, and the route
    RouteEditor* m_routeEditor = nullptr;
    QTableWidget* m_whatIf = nullptr;
    QLineEdit* m_distanceNow = nullptr;
    QLineEdit* m_altitudeNow = nullptr;
    QLabel* m_lateAnswer = nullptr;
    QRadioButton* m_asFlown = nullptr;
    QRadioButton* m_asCalculator = nullptr;
    QRadioButton* m_byRate = nullptr;
    QRadioButton* m_byAngle = nullptr;
    std::array<FigureControls, FigureCount> m_figures;
    std::array<std::array<QLineEdit*, WindColumns>, MostWindLevels> m_winds{};
    QLabel* m_windsProblem = nullptr;
    QLabel* m_settingsNote = nullptr; // files that did not parse, or a save that failed
    QLabel* m_keepStatus = nullptr;   // what became of the last copy, save or print
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;

    // The descent followed live from a linked simulator, at the top of the window.
    LiveDescentStrip* m_liveStrip = nullptr;
};

} // namespace varelo::ui
