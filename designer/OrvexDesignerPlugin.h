#pragma once
// The Qt Designer plugin: every exported widget in the widget box's group "OrvexComponent", under
// a name of its own, with an icon, a tooltip, a what's-this text and its usual size in a new form.
// The property editor shows the widgets' own Q_PROPERTYs.
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QObject>
#include <functional>

namespace OrvexComponent {

// One widget as Designer shows it.
struct DesignerWidget
{
    QString strClass;       // with its namespace, as a form names it
    QString strDisplayName; // what the widget box shows: words, as Qt's own entries read
    QString strHeader;      // the exported header
    QString strToolTip;
    QString strWhatsThis;
    QSize size;             // in a new form
    char cIcon;             // which picture: 't' tree, 'p' paged table, 'c' copy table, 'b' bars, 'l' line, 's' split bar
    std::function<QWidget*(QWidget*)> create;
};

class OrvexWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    OrvexWidgetPlugin(DesignerWidget widget, QObject* parent);

    QString name() const override { return m_widget.strClass; }
    QString group() const override;
    QString toolTip() const override { return m_widget.strToolTip; }
    QString whatsThis() const override { return m_widget.strWhatsThis; }
    QString includeFile() const override { return m_widget.strHeader; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* parent) override { return m_widget.create(parent); }
    bool isInitialized() const override { return m_bInitialized; }
    void initialize(QDesignerFormEditorInterface*) override { m_bInitialized = true; }
    QString domXml() const override;

private:
    DesignerWidget m_widget;
    bool m_bInitialized = false;
};

class OrvexDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit OrvexDesignerPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_lstWidgets; }

private:
    QList<QDesignerCustomWidgetInterface*> m_lstWidgets;
};

} // namespace OrvexComponent
