#pragma once
// Trees written as compact text, for tables of cases: "[G1 [D2 [C3* C4]] E5]" is a group G1
// holding device D2 (channels C3, checked, and C4) and an e-map E5 beside G1 at the top.
// A node is a letter (its node type), its identifier, then marks: * checked, ~ partially checked,
// - disabled. Its name is the letter and the identifier ("G1"). Brackets after a node hold its
// children. Describe() writes a model (or the rows a proxy shows) back in the same notation.
#include <QHash>
#include <QString>

class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

namespace TreeNotation {

using Letters = QHash<QChar, int>;

// Group and golf models: G group 1, D device 2, C channel 3, E e-map 4, X other 5.
Letters GroupLetters();
// Region model: R region 1, C channel 2, E e-map 3, X other 5.
Letters RegionLetters();
// Intercom model: A, B, Z grouping nodes 256, 257, 258, D device 2, X other 5.
Letters IntercomLetters();

// Adds the tree below the model's root (through TreeModelBase::AddNode when the model is one).
// Returns false, with the model as far as it got, when the text is not well formed.
bool Build(QStandardItemModel& model, const QString& text, const Letters& letters = GroupLetters());

// The tree as `model` shows it, with check marks (not the disabled mark unless `withEnabled`).
QString Describe(const QAbstractItemModel& model, const Letters& letters = GroupLetters(), bool withEnabled = false);

// The item of the node written as `name` (such as "C3"), or null.
QStandardItem* Find(const QStandardItemModel& model, const QString& name);

} // namespace TreeNotation
