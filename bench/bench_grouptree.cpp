// The group tree control on sample sites of 16-channel devices, shown and expanded as a user
// meets it: check the root and uncheck it, search about 1% of the channels and clear, list the
// checked items, and set the model until the first paint.
#include "BenchSupport.h"
#include "GroupTreeCtrl.h"
#include "SampleSite.h"
#include "TreeModels.h"
#include "TreeRoles.h"

#include <QApplication>
#include <QStandardItem>
#include <benchmark/benchmark.h>
#include <cmath>
#include <map>
#include <memory>

using namespace OrvexComponent;

namespace {

// Times a tree control on sites of a given device count. Each benchmark takes its size from the
// registered argument and asks sceneFor for the site and the expanded control, which are built on
// first use and then shared by every benchmark of that size. Check states therefore carry over
// from one benchmark to the next. The first three work on the shared control, while the last
// builds a new control per iteration on the shared model.
struct Scene
{
    // Declared before the tree so that it is destroyed after it: the control is given pointers to
    // this site and its model.
    std::unique_ptr<Gallery::SampleSite> site;
    std::unique_ptr<GroupTreeCtrl> tree;
};

Gallery::SampleSite::Shape shapeFor(int devices)
{
    Gallery::SampleSite::Shape shape;
    shape.iDevices = devices;
    shape.iChannelsPerDevice = 16;
    shape.bSnapshots = false;
    return shape;
}

// One scene per size, built once: the site, the control shown and expanded.
Scene& sceneFor(int devices)
{
    static std::map<int, Scene> scenes;
    // Registered before the first insertion, so once for a filled map. The lambda needs no capture
    // because the map is static.
    if (scenes.empty())
        Bench::Cleanups().push_back([] { scenes.clear(); });
    // A new size gets an empty Scene, whose null site triggers the build. Map references stay
    // valid when other sizes are added.
    Scene& scene = scenes[devices];
    if (!scene.site) {
        scene.site = std::make_unique<Gallery::SampleSite>(shapeFor(devices));
        scene.tree = std::make_unique<GroupTreeCtrl>();
        scene.tree->SetDeviceManager(scene.site.get());
        scene.tree->SetModel(scene.site->GroupModel());
        scene.tree->EnableCheckBox(true);
        scene.tree->resize(320, 900);
        scene.tree->show();
        scene.tree->ExpandAllItem(scene.site->GroupModel()->GetItem(1, 1));
        QApplication::processEvents();
    }
    return scene;
}

// A device-name prefix that names about 1% of the devices (and so of their channels): the names
// run "NVR-0001" upwards.
QString onePercentOf(int devices)
{
    const int matches = std::max(1, devices / 100);
    // Each tenfold rise in matches drops one digit: 1000 devices give 10 matches and "-001" (0010
    // to 0019), 10000 give 100 and "-00" (0001 to 0099). For 200 the full "-0012" names one
    // device.
    const int digits = 4 - int(std::lround(std::log10(double(matches))));
    return QStringLiteral("-") + QStringLiteral("0012").left(std::max(1, digits));
}

void CheckRootFaithful(benchmark::State& state)
{
    Scene& scene = sceneFor(int(state.range(0)));
    QStandardItem* root = scene.site->GroupModel()->GetItem(1, 1);
    for (auto _ : state) {
        root->setCheckState(Qt::Checked);
        scene.tree->UpdateSelectedState(root, true);
        root->setCheckState(Qt::Unchecked);
        scene.tree->UpdateSelectedState(root, false);
    }
    state.counters["nodes"] = scene.site->NodeCount();
}

void Search(benchmark::State& state)
{
    Scene& scene = sceneFor(int(state.range(0)));
    const QString text = onePercentOf(int(state.range(0)));
    for (auto _ : state) {
        QString filter = text;
        // The slot is found by name at run time, so its name and argument type must match exactly;
        // a mismatch still compiles.
        QMetaObject::invokeMethod(scene.tree.get(), "OnSearch", Q_ARG(QString&, filter));
        QApplication::processEvents();
        QString none;
        QMetaObject::invokeMethod(scene.tree.get(), "OnSearch", Q_ARG(QString&, none));
        QApplication::processEvents();
    }
    state.counters["nodes"] = scene.site->NodeCount();
}

void AllChecked(benchmark::State& state)
{
    Scene& scene = sceneFor(int(state.range(0)));
    std::vector<QStandardItem*> all;
    scene.tree->GetAllVisibleItem(all);
    int channel = 0;
    for (QStandardItem* item : all) {
        // Only channels advance the counter, so the second, fourth and so on are checked, whatever
        // nodes lie between.
        if (item->data(OrvexModel::NodeTypeRole).toInt() == OrvexModel::ChannelNode)
            item->setCheckState((channel++ % 2) ? Qt::Checked : Qt::Unchecked);
    }
    size_t found = 0;
    for (auto _ : state) {
        // A fresh vector each time, so its growth is timed too.
        std::vector<QStandardItem*> checked;
        scene.tree->GetAllCheckedItem(checked);
        found = checked.size();
        benchmark::DoNotOptimize(checked.data());
    }
    state.counters["checked"] = double(found);
}

void SetModelFirstPaint(benchmark::State& state)
{
    Scene& scene = sceneFor(int(state.range(0)));
    for (auto _ : state) {
        // Construction and destruction both fall inside the timing.
        GroupTreeCtrl tree;
        tree.SetDeviceManager(scene.site.get());
        tree.EnableCheckBox(true);
        tree.resize(320, 900);
        tree.show();
        tree.SetModel(scene.site->GroupModel());
        tree.repaint();
        QApplication::processEvents();
    }
}

} // namespace

// One iteration times one check and one uncheck together.
BENCHMARK(CheckRootFaithful)->Name("CheckRootFaithful/Group")->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Search)->Name("Search")->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AllChecked)->Name("AllChecked")->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SetModelFirstPaint)->Name("SetModelFirstPaint")->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
