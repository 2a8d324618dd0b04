/*
 * Turns compact tree text into a QStandardItemModel and turns a model back into such text, so that
 * a tree can be set up and compared as one string. Build runs a recursive-descent parser whose two
 * mutually dependent steps, list and node, share one cursor: a node is read and added to the model
 * first, and a bracket that follows it is then read as its children. Describe walks a model in row
 * order and writes the display text and marks that the parser understands. Find looks a node up by
 * that same display text.
 */
#include "TreeNotation.h"

#include "TreeModelBase.h"

#include <QStandardItemModel>

namespace TreeNotation {

using namespace OrvexModel;

Letters GroupLetters()
{
    return {{QLatin1Char('G'), 1}, {QLatin1Char('D'), 2}, {QLatin1Char('C'), 3}, {QLatin1Char('E'), 4}, {QLatin1Char('X'), 5}};
}

Letters RegionLetters()
{
    return {{QLatin1Char('R'), 1}, {QLatin1Char('C'), 2}, {QLatin1Char('E'), 3}, {QLatin1Char('X'), 5}};
}

Letters IntercomLetters()
{
    return {{QLatin1Char('A'), 256}, {QLatin1Char('B'), 257}, {QLatin1Char('Z'), 258}, {QLatin1Char('D'), 2}, {QLatin1Char('X'), 5}};
}

namespace {

// Holds references only, so the text, the letters and the model must outlive it; Build keeps it
// for one call.
struct Parser
{
    const QString& text;
    const Letters& letters;
    QStandardItemModel& model;
    int pos = 0;

    void skip()
    {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
    }

    // Reads one bracketed list into `parent`, null meaning the top level. In "[G1 [D2] E5]" the
    // inner bracket recurses with G1 as parent, and E5 then goes to the outer parent again. Text
    // that ends before the closing bracket fails.
    bool list(QStandardItem* parent)
    {
        skip();
        if (pos >= text.size() || text.at(pos) != QLatin1Char('['))
            return false;
        ++pos;
        QStandardItem* last = nullptr;
        for (;;) {
            skip();
            if (pos >= text.size())
                return false;
            const QChar c = text.at(pos);
            if (c == QLatin1Char(']')) {
                ++pos;
                return true;
            }
            if (c == QLatin1Char('[')) {
                // A bracket needs a node before it in the same list, so "[[D2]]" fails. `last` is
                // kept afterwards, so both lists in "[G1 [D2] [D3]]" go to G1.
                if (!last || !list(last))
                    return false;
                continue;
            }
            last = node(parent);
            if (!last)
                return false;
        }
    }

    // The caller has checked that `pos` is inside the text. An unknown letter or a missing
    // identifier gives null before any item is made.
    QStandardItem* node(QStandardItem* parent)
    {
        const QChar letter = text.at(pos);
        if (!letters.contains(letter))
            return nullptr;
        ++pos;
        const int start = pos;
        while (pos < text.size() && text.at(pos).isDigit())
            ++pos;
        if (pos == start)
            return nullptr;
        const qint64 id = text.mid(start, pos - start).toLongLong();
        Qt::CheckState state = Qt::Unchecked;
        bool enabled = true;
        // Marks may stand in any order and the later of * and ~ wins. The first other character
        // ends the node, so "C3*C4" is two nodes even without a space.
        while (pos < text.size()) {
            const QChar mark = text.at(pos);
            if (mark == QLatin1Char('*'))
                state = Qt::Checked;
            else if (mark == QLatin1Char('~'))
                state = Qt::PartiallyChecked;
            else if (mark == QLatin1Char('-'))
                enabled = false;
            else
                break;
            ++pos;
        }
        const QString name = QString(letter) + QString::number(id);
        const int type = letters.value(letter);
        QStandardItem* item = nullptr;
        if (auto* tree = qobject_cast<TreeModelBase*>(&model)) {
            item = tree->AddNode(parent, type, id, name);
        } else {
            item = new QStandardItem(name);
            item->setData(type, NodeTypeRole);
            item->setData(id, NodeIdRole);
            (parent ? parent : model.invisibleRootItem())->appendRow(item);
        }
        item->setData(state, Qt::CheckStateRole);
        item->setEnabled(enabled);
        return item;
    }
};

void describe(const QAbstractItemModel& model, const QModelIndex& parent, const Letters& letters, bool withEnabled,
              QString& out)
{
    out += QLatin1Char('[');
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (row > 0)
            out += QLatin1Char(' ');
        out += index.data(Qt::DisplayRole).toString();
        const int state = index.data(Qt::CheckStateRole).toInt();
        if (state == Qt::Checked)
            out += QLatin1Char('*');
        else if (state == Qt::PartiallyChecked)
            out += QLatin1Char('~');
        if (withEnabled && !(index.flags() & Qt::ItemIsEnabled))
            out += QLatin1Char('-');
        if (model.rowCount(index) > 0) {
            out += QLatin1Char(' ');
            describe(model, index, letters, withEnabled, out);
        }
    }
    out += QLatin1Char(']');
}

} // namespace

bool Build(QStandardItemModel& model, const QString& text, const Letters& letters)
{
    Parser parser{text, letters, model};
    if (!parser.list(nullptr))
        return false;
    parser.skip();
    // Text after the closing bracket makes the result false, although the nodes are in the model
    // by then; trailing spaces are accepted.
    return parser.pos == text.size();
}

QString Describe(const QAbstractItemModel& model, const Letters& letters, bool withEnabled)
{
    QString out;
    describe(model, QModelIndex(), letters, withEnabled, out);
    return out;
}

QStandardItem* Find(const QStandardItemModel& model, const QString& name)
{
    // The search stops at the first hit, so of two nodes with the same name the earlier one in the
    // walk is returned.
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, name, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : model.itemFromIndex(found.first());
}

} // namespace TreeNotation
