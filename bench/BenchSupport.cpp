#include "BenchSupport.h"

#include "GroupTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "trees/TreeViewBase.h"

#include <QSortFilterProxyModel>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <set>

namespace Bench {
namespace {

struct Store
{
    std::function<void()> clear;
    bool bAlone;
};

std::map<const void*, Store>& stores()
{
    static std::map<const void*, Store> known;
    return known;
}

// A stock QTreeView; the deferred layout it keeps to itself opens many rows with one layout.
class PlainTree : public QTreeView
{
public:
    void ExpandRowsWithChildren()
    {
        scheduleDelayedItemsLayout();
        QAbstractItemModel* m = model();
        std::vector<QModelIndex> pending{QModelIndex()};
        while (!pending.empty()) {
            const QModelIndex parent = pending.back();
            pending.pop_back();
            const int rows = m->rowCount(parent);
            for (int row = 0; row < rows; ++row) {
                const QModelIndex child = m->index(row, 0, parent);
                if (m->hasChildren(child)) {
                    expand(child);
                    pending.push_back(child);
                }
            }
        }
        executeDelayedItemsLayout();
    }
};

} // namespace

namespace Detail {

void Register(const void* store, const std::function<void()>& clear, bool bAlone)
{
    const auto [it, fresh] = stores().emplace(store, Store{clear, bAlone});
    if (fresh)
        Cleanups().push_back(it->second.clear);
}

void MakeRoomFor(const void* store)
{
    const bool alone = stores().at(store).bAlone;
    for (auto& [other, kept] : stores()) {
        if (other != store && (alone || kept.bAlone))
            kept.clear();
    }
}

} // namespace Detail

Gallery::SampleSite& siteFor(int devices)
{
    static std::map<int, std::unique_ptr<Gallery::SampleSite>> sites;
    if (sites.empty())
        Cleanups().push_back([] { sites.clear(); });
    std::unique_ptr<Gallery::SampleSite>& site = sites[devices];
    if (!site) {
        Gallery::SampleSite::Shape shape;
        shape.iDevices = devices;
        shape.iChannelsPerDevice = 16;
        shape.bSnapshots = false;
        shape.bRegionAllChannels = true;
        shape.iIntercomDevices = devices;
        site = std::make_unique<Gallery::SampleSite>(shape);
    }
    return *site;
}

OrvexComponent::TreeViewBase* viewOf(QWidget& tree)
{
    return tree.findChild<OrvexComponent::TreeViewBase*>(QStringLiteral("tvDevTree"));
}

std::unique_ptr<OrvexComponent::GroupTreeCtrl> makeGroupTree(int devices)
{
    auto tree = std::make_unique<OrvexComponent::GroupTreeCtrl>();
    Gallery::SampleSite& site = siteFor(devices);
    tree->SetDeviceManager(&site);
    tree->SetModel(site.GroupModel());
    showExpanded(*tree);
    tree->ExpandAllItem(site.GroupModel()->GetItem(1, 1));
    QApplication::processEvents();
    return tree;
}

void searchAndClear(benchmark::State& state, QObject& tree, const QString& text)
{
    for (auto _ : state) {
        QString filter = text;
        QMetaObject::invokeMethod(&tree, "OnSearch", Q_ARG(QString&, filter));
        QApplication::processEvents();
        QString none;
        QMetaObject::invokeMethod(&tree, "OnSearch", Q_ARG(QString&, none));
        QApplication::processEvents();
    }
}

void plainSearchAndClear(benchmark::State& state, OrvexModel::GroupTreeModel* model, const QString& text,
                         Opening opening)
{
    QSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(model);
    PlainTree view;
    view.setHeaderHidden(true);
    view.setModel(&proxy);
    view.resize(360, 900);
    view.show();
    if (opening == Opening::ExpandAll)
        view.expandAll();
    else
        view.ExpandRowsWithChildren();
    QApplication::processEvents();
    for (auto _ : state) {
        proxy.setFilterFixedString(text);
        // The same expansion: every ancestor of a match.
        std::set<QModelIndex> open;
        std::vector<QModelIndex> pending{QModelIndex()};
        while (!pending.empty()) {
            const QModelIndex parent = pending.back();
            pending.pop_back();
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex child = model->index(row, 0, parent);
                if (child.data().toString().contains(text, Qt::CaseInsensitive)) {
                    for (QModelIndex up = parent; up.isValid() && open.insert(up).second; up = up.parent()) {
                    }
                }
                if (model->hasChildren(child))
                    pending.push_back(child);
            }
        }
        for (const QModelIndex& index : open)
            view.expand(proxy.mapFromSource(index));
        QApplication::processEvents();
        proxy.setFilterFixedString(QString());
        QApplication::processEvents();
    }
}

} // namespace Bench
