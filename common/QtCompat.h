#pragma once
// The few things that Qt 5.15 and Qt 6 spell differently, each spelt once for the library.
#include <QAbstractItemView>
#include <QDropEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QValidator>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QRegExp>
#endif
#include <type_traits>
#include <utility>

namespace OrvexComponent::Compat {

// Where the event happened, in the receiver's coordinates.
inline QPoint PosOf(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

inline QPoint PosOf(const QDropEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

inline QPoint GlobalPosOf(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

// The delegate that paints an index of the view.
inline QAbstractItemDelegate* DelegateFor(const QAbstractItemView* view, const QModelIndex& index)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return view->itemDelegateForIndex(index);
#else
    return view->itemDelegate(index);
#endif
}

// Qt's own option for the items of a view, which it hands its delegates: viewOptions() on
// Qt 5, initViewItemOption() on Qt 6; protected in the view, so reached through a derived class.
struct ViewOptionAccess : QAbstractItemView
{
    static QStyleOptionViewItem Of(const QAbstractItemView* view)
    {
        QStyleOptionViewItem option;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        (view->*(&ViewOptionAccess::initViewItemOption))(&option);
#else
        option = (view->*(&ViewOptionAccess::viewOptions))();
#endif
        return option;
    }
};
inline QStyleOptionViewItem ViewOptionOf(const QAbstractItemView* view) { return ViewOptionAccess::Of(view); }

// A line edit's validator by a regular expression of Qt's standard syntax that the whole text
// must match: QRegExpValidator on Qt 5, as before, and QRegularExpressionValidator on Qt 6,
// which has no other.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using PatternValidator = QRegularExpressionValidator;
inline QRegularExpression ValidatorPattern(const QString& pattern) { return QRegularExpression(pattern); }
#else
using PatternValidator = QRegExpValidator;
inline QRegExp ValidatorPattern(const QString& pattern) { return QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp); }
#endif

// The last search text, which the host's proxy keeps as its filter's pattern: filterRegExp() on
// Qt 5, filterRegularExpression() on Qt 6 (the text as given, not escaped).
inline QString FilterPatternOf(const QSortFilterProxyModel& proxy)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return proxy.filterRegularExpression().pattern();
#else
    return proxy.filterRegExp().pattern();
#endif
}

template <class Proxy, class = void>
struct TakesRegularExpressionFilter : std::false_type
{
};
template <class Proxy>
struct TakesRegularExpressionFilter<Proxy, std::void_t<decltype(std::declval<Proxy&>().SetAcceptDevieTypeNameFilter(
                                               true, 0, std::declval<const QRegularExpression&>()))>> : std::true_type
{
};

// The host proxy's filter of devices by name. A Qt 5 host's proxy may take only a QRegExp: it
// gets the same pattern and letter case in QRegExp's Perl-like syntax.
template <class Proxy>
void SetTypeNameFilter(Proxy& proxy, bool bEnable, int iDeviceType, const QRegularExpression& rx)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if constexpr (!TakesRegularExpressionFilter<Proxy>::value) {
        const Qt::CaseSensitivity cs = rx.patternOptions().testFlag(QRegularExpression::CaseInsensitiveOption)
            ? Qt::CaseInsensitive
            : Qt::CaseSensitive;
        proxy.SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, QRegExp(rx.pattern(), cs, QRegExp::RegExp2));
        return;
    } else
#endif
    {
        proxy.SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx);
    }
}

} // namespace OrvexComponent::Compat
