// The "Paged table" tab: a host cycle over the sample site's alarm events. Page and page-size
// requests reload the page's model and count again; a double click shows the row; the copy menu
// works on every cell. The second page bar sits beside it, driven the same way.
#include "GalleryPages.h"

#include "TamuTableView.h"
#include "tables/QPagingControl.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <memory>

namespace Gallery {
namespace {

// Makes a fixed list of events in memory and shows it one page at a time, in a table and through a
// separate page bar. Each control keeps its own current page and page size; its signals start a
// reload lambda that reads both back, refills a model from the list and reports the total count.
// The lambdas share the list through a shared pointer, so it lives as long as the connections do.
// Models hold the current page's rows only, so a row number there is not an index into the list.
struct AlarmEvent
{
    QDateTime time;
    QString device;
    QString channel;
    QString event;
};

// All values are computed from the index, so each run yields the same events, in time order and
// 613 seconds apart.
std::shared_ptr<QVector<AlarmEvent>> sampleEvents(int count)
{
    auto events = std::make_shared<QVector<AlarmEvent>>();
    const char* kinds[] = {"Motion detected", "Video loss", "Line crossing", "Intrusion", "Tampering", "Alarm input"};
    const QDateTime start(QDate(2026, 12, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        // 37 and 200 share no factor, so any 200 events in a row name 200 different devices: event
        // 0 gives 1, event 1 gives 38, event 6 gives 222 % 200 + 1 = 23.
        const int device = (i * 37) % 200 + 1;
        events->append({start.addSecs(qint64(i) * 613), QStringLiteral("NVR-%1").arg(device, 4, 10, QLatin1Char('0')),
                        QStringLiteral("Camera %1").arg(i % 16 + 1), QString::fromLatin1(kinds[(i * 7) % 6])});
    }
    return events;
}

// Pages count from 1, and page must be at least 1 because the start index is not checked from
// below. Page 3 at 20 a page starts at index 40 and shows numbers 41 to 60. A last page may be
// short, and a page past the end leaves the model empty.
void fillPage(QStandardItemModel& model, const QVector<AlarmEvent>& events, int page, int pageSize)
{
    // Removing rows keeps the columns and header labels, which clear() would drop as well.
    model.removeRows(0, model.rowCount());
    const int first = (page - 1) * qMax(1, pageSize);
    for (int i = first; i < events.size() && i < first + pageSize; ++i) {
        const AlarmEvent& e = events.at(i);
        // The model takes ownership of the items. Their order must match the header labels set on
        // the table's model.
        model.appendRow({new QStandardItem(QString::number(i + 1)), new QStandardItem(e.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))),
                         new QStandardItem(e.device), new QStandardItem(e.channel), new QStandardItem(e.event)});
    }
}

} // namespace

QWidget* BuildPagedTablePage(const Options&)
{
    auto* page = new QWidget;
    auto events = sampleEvents(2000);
    auto* model = new QStandardItemModel(0, 5, page);
    model->setHorizontalHeaderLabels({QObject::tr("No."), QObject::tr("Time"), QObject::tr("Device"), QObject::tr("Channel"), QObject::tr("Event")});

    auto* table = new OrvexComponent::TamuTableView(page);
    table->SetModel(model);
    table->SetKeyboardNavigation(true);
    table->SetColumnWidth(0, 60);
    table->SetColumnWidth(1, 200);
    table->SetColumnWidth(2, 110);
    table->SetColumnWidth(3, 110);
    auto* shown = new QLabel(QObject::tr("Double-click a row; right-click a cell to copy it."), page);
    auto reload = [=] {
        fillPage(*model, *events, table->GetCurPage(), table->GetNumOfOnePage());
        table->SetCount(events->size()); // may move back a page and ask again
    };
    // Connected before the first reload, so that a page request raised by SetCount is answered
    // there too. The signal's argument is ignored, since reload asks the table itself.
    QObject::connect(table, &OrvexComponent::TamuTableView::SignalOnPage, page, [=](int) { reload(); });
    QObject::connect(table, &OrvexComponent::TamuTableView::SignalOnPerPage, page, [=](int) { reload(); });
    // The row counts within the page on show; the event's place in the whole list is in the "No."
    // cell.
    QObject::connect(table, &OrvexComponent::TamuTableView::SignalRowDoubleClicked, page, [=](int row) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(row, c).data().toString();
        shown->setText(QObject::tr("SignalRowDoubleClicked(%1): %2").arg(row).arg(cells.join(QStringLiteral(" | "))));
    });
    reload();

    auto* pagingBox = new QGroupBox(QObject::tr("The second page bar (QPagingControl)"), page);
    auto* pagingLayout = new QVBoxLayout(pagingBox);
    auto* paging = new OrvexComponent::QPagingControl(pagingBox);
    paging->SetNavigationVisible(true);
    auto* pagingModel = new QStandardItemModel(0, 5, page);
    auto* pagingState = new QLabel(pagingBox);
    auto reloadPaging = [=] {
        // At least 1, so that the text below and the fill work with the same usable size. On page
        // 2 at 20 a page the label reads 21 to 40, and qMin stops the last page at the event
        // count.
        const int size = qMax(1, paging->GetNumOfOnePage());
        fillPage(*pagingModel, *events, paging->GetCurPage(), size);
        paging->SetCount(events->size());
        pagingState->setText(QObject::tr("Page %1: events %2 to %3")
                                 .arg(paging->GetCurPage())
                                 .arg((paging->GetCurPage() - 1) * size + 1)
                                 .arg(qMin(events->size(), paging->GetCurPage() * size)));
    };
    QObject::connect(paging, &OrvexComponent::QPagingControl::SignalOnPage, page, [=](int) { reloadPaging(); });
    QObject::connect(paging, &OrvexComponent::QPagingControl::SignalOnPerPage, page, [=](int size) {
        // Rounds up so that a part-filled last page counts: 2000 events at 30 a page give 2029 /
        // 30 = 67 pages, where plain division would give 66. The total is set before the reload
        // reads the current page.
        paging->SetTotalPage((events->size() + qMax(1, size) - 1) / qMax(1, size));
        reloadPaging();
    });
    // The same rounding for 20 a page, 2019 / 20 = 100 pages, set before the first fill.
    paging->SetTotalPage((events->size() + 19) / 20);
    reloadPaging();
    pagingLayout->addWidget(paging);
    pagingLayout->addWidget(pagingState);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(table, 1);
    layout->addWidget(shown);
    layout->addWidget(pagingBox);
    return page;
}

} // namespace Gallery
