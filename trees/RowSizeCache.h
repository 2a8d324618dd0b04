#pragma once
// The sizes the row delegate gave its rows, by the host's item: a row is measured once and its
// size kept until the item's data changes, the item goes, or rows are measured in another
// setting (font, icon size, style, direction, state, the delegate's own switches). Qt's view
// sizes a column to its contents by asking the delegate for up to a thousand rows at every
// change; with this, a rename measures one row, not a thousand.
//
// The cache watches the model of the items it holds (the host's model behind the view's proxy)
// for changed, removed and reset rows and for layout changes (an item replaced in place goes
// without a removal), so that a size is never served for an item other than the one measured.
// It connects only while it holds sizes, so that a run of writes costs it nothing once it has
// let go of them.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <vector>

class QStandardItem;
class QStandardItemModel;

namespace OrvexComponent {

class RowSizeCache
{
public:
    // Sizes kept at most; more are measured again.
    static constexpr int kMaxSizes = 16384;
    // Changed rows forgotten one by one, before a run of changes lets go of every size.
    static constexpr int kMaxForgotten = 256;

    RowSizeCache() = default;
    RowSizeCache(const RowSizeCache&) = delete;
    RowSizeCache& operator=(const RowSizeCache&) = delete;

    // The size kept for `item` in the setting of `option`, or an invalid size.
    QSize Find(const QStandardItem* item, const QStyleOptionViewItem& option) const;
    // Keeps `size` for `item` in the setting of `option`; an option that wraps text is not kept.
    void Insert(const QStandardItem* item, const QStyleOptionViewItem& option, QSize size);
    // Lets go of every size.
    void Clear();
    int Count() const { return m_hashSizes.size(); }

private:
    // What a row's size depends on besides the item's data.
    struct Setting
    {
        QFont font;
        QSize decorationSize;
        int decorationPosition = 0;
        int displayAlignment = 0;
        int state = 0;
        int direction = 0;
        const QWidget* widget = nullptr;
        const QStyle* style = nullptr;
        bool operator==(const Setting& other) const;
    };
    static Setting SettingOf(const QStyleOptionViewItem& option);
    void Watch(QStandardItemModel* model);
    void Forget(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void ForgetRows(const QModelIndex& parent, int first, int last);

    QHash<const QStandardItem*, QSize> m_hashSizes;
    Setting m_setting;
    QPointer<QStandardItemModel> m_pModel;
    // The connections to the watched model, and their context (they end with the cache).
    QObject m_watch;
    std::vector<QMetaObject::Connection> m_vecWatches;
    int m_iForgotten = 0;
};

} // namespace OrvexComponent
