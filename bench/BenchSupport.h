#pragma once
// What the benchmark files share: the sample sites, built once; the scenes kept between runs,
// which must go before the application does; the group control as the tree benchmarks set it
// up; and the search sequences measured on the control and on a plain proxy.
#include <QApplication>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QWidget;
namespace benchmark { class State; }
namespace Gallery { class SampleSite; }
namespace OrvexModel { class GroupTreeModel; }
namespace OrvexComponent {
class GroupTreeCtrl;
class TreeViewBase;
} // namespace OrvexComponent

namespace Bench {

// Run by main() after the benchmarks, while the Qt application still exists.
std::vector<std::function<void()>>& Cleanups();

// A kept scene either lives beside the others or needs the site's models to itself: an edit of
// the host's model reaches every control on it, and each of them would lay out.
enum class Share { WithOthers, Alone };

namespace Detail {
void Register(const void* store, const std::function<void()>& clear, bool bAlone);
// Before a scene of `store` is built: releases what may not live beside it.
void MakeRoomFor(const void* store);
} // namespace Detail

// The scene of `store` for `key`, built by `make` on first use and kept between the runs of a
// benchmark (Google Benchmark calls a benchmark function several times). Building an Alone
// scene first releases every other kept scene; building any other scene releases the Alone
// ones. A released scene is built again when it is next asked for.
template <class T>
T& keep(std::map<int, std::unique_ptr<T>>& store, int key, const std::function<std::unique_ptr<T>()>& make,
        Share share = Share::WithOthers)
{
    Detail::Register(&store, [&store] { store.clear(); }, share == Share::Alone);
    std::unique_ptr<T>& slot = store[key];
    if (!slot) {
        Detail::MakeRoomFor(&store);
        slot = make();
    }
    return *slot;
}

// The sample site of `devices` 16-channel devices (groups of 50), built once and kept to the
// end: the 50,000-device site takes about 2.5 GB.
Gallery::SampleSite& siteFor(int devices);

OrvexComponent::TreeViewBase* viewOf(QWidget& tree);

template <class Ctrl>
void showExpanded(Ctrl& tree)
{
    tree.EnableCheckBox(true);
    tree.resize(360, 900);
    tree.show();
    tree.ExpandAllItem(nullptr);
    QApplication::processEvents();
}

// A group control on the site's group model: shown, everything below the root expanded,
// check boxes on.
std::unique_ptr<OrvexComponent::GroupTreeCtrl> makeGroupTree(int devices);

// Each iteration: the control's search for `text` through its OnSearch slot (as its search box
// calls it), then the search cleared, with the events processed after each step.
void searchAndClear(benchmark::State& state, QObject& tree, const QString& text);

// How the plain view is opened before the searches. Qt's expandAll keeps every row, leaves too,
// as an expanded persistent index, and Qt visits every persistent index at each range of rows a
// filter removes or brings back: with a search that leaves one row of each device, that costs
// devices x nodes. A control that opens only the rows that have children pays devices x parents.
enum class Opening { ExpandAll, RowsWithChildren };

// Each iteration: the same on a plain QSortFilterProxyModel with recursive filtering over
// `model` in a QTreeView, opened as the control opens a search: every ancestor of a match.
void plainSearchAndClear(benchmark::State& state, OrvexModel::GroupTreeModel* model, const QString& text,
                         Opening opening = Opening::ExpandAll);

} // namespace Bench
