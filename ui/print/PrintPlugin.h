#pragma once

#include "PagePrinter.h"

#include <QObject>

namespace varelo::ui {

/// Printing as a Qt plug-in: the program loads it with QPluginLoader on the first Print, so that
/// Qt Print Support loads only then.
class PrintPlugin : public QObject, public PagePrinter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VARELO_PAGE_PRINTER_IID)
    Q_INTERFACES(varelo::ui::PagePrinter)

public:
    Printout PrintPage(QWidget* parent, const QString& documentName, const QString& defaultFilePath,
                       const DrawPage& draw, const AskInstead& askInstead) const override;
};

} // namespace varelo::ui
