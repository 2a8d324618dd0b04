#include "StyledCopyTableView.h"

#include "KivMenu.h"
#include "tables/TableViewAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>

StyledCopyTableView::StyledCopyTableView(QWidget* parent)
    : KivGUI::KivTableView(parent)
{
    // Readers meet a table of records, not the tree view the kit builds it on.
    OrvexComponent::TableAccessibility::Install();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &StyledCopyTableView::OnRightMenu);
}

StyledCopyTableView::~StyledCopyTableView() = default;

void StyledCopyTableView::OnRightMenu(const QPoint&)
{
    const QString text = currentIndex().data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    // On the stack: the menu and its action are gone when the nested loop ends, however it ends.
    KivGUI::KivMenu menu(this);
    QAction* copy = menu.addAction(tr("Copy"));
    if (menu.exec(QCursor::pos()) == copy)
        QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
