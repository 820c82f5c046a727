#pragma once

#include "Route.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace varelo::ui {

class AppState;

/// The route the descent follows, as the pilot types it: the cruise altitude, a table of the
/// waypoints from the cruise to the runway (the last row) with their restrictions, and the
/// runway's figures; or filled from a flight plan file (X-Plane's .fms, a SimBrief OFP) or from
/// the linked simulator. A route is taken, and kept in its file, only when the whole of it is
/// valid; until then the first problem is said and the plan stays as it was. A file or a
/// simulator's route that cannot be read is refused in one line and changes nothing.
class RouteEditor : public QWidget
{
    Q_OBJECT
public:
    RouteEditor(AppState& state, QWidget* parent);

    /// The controls in the order Tab goes through them.
    QList<QWidget*> tabOrder() const;

private:
    enum Column { Name, ToNext, Latitude, Longitude, Altitude, Speed, ColumnCount };
    enum Figure { Cruise, Elevation, Crossing, PathAngle, ApproachSpeed, FigureCount };

    QLayout* buildFigures();
    QLayout* buildButtons();
    void showRoute();
    void take();
    std::optional<Route> typedRoute(QString& problem) const;
    bool typedRow(int row, Waypoint& waypoint, QString& problem) const;
    void showProblem(const QString& problem);
    void showNote(const QString& note, bool warning);
    void takeRead(const RouteRead& read, const QString& source);
    void fillCruiseFromThePlan();

    void onAdd();
    void onRemove();
    void onOpen();
    void onFromSimulator();
    void onClear();

    AppState& m_state;
    std::array<QLineEdit*, FigureCount> m_figures{};
    QTableWidget* m_table = nullptr;
    QLabel* m_problem = nullptr; // why what is typed is not taken
    QLabel* m_note = nullptr;    // the file's or the simulator's word on the route
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_simulatorButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    bool m_showing = false; // filling the controls, not the user typing
    bool m_taking = false;  // the state taking the route typed here
};

} // namespace varelo::ui
