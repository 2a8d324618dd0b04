#pragma once
// The kit's search box: a text field with a search button.
#include "kivgui_export.h"
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace KivGUI {

class KIVGUI_EXPORT KivSearchEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KivSearchEdit(QWidget* parent = nullptr);
    ~KivSearchEdit() override;

    QString Text() const;
    void SetText(const QString& strText);
    // The host's placeholder, kept through changes of language; an empty one brings the kit's
    // own "Search" back.
    void SetPlaceholderText(const QString& strText);

    // Empties the field. When it held text, this is a clearing like the user's and is signalled.
    void ClearTextContent();

    QLineEdit* LineEdit() const { return m_pEdit; }
    QToolButton* SearchButton() const { return m_pButton; }

Q_SIGNALS:
    // The text to search for: on Return, on the search button, and when the field is cleared.
    void SignalSearchBtnClicked(QString& strText);

protected:
    void changeEvent(QEvent* event) override;

private:
    void EmitSearch();
    void Retranslate();

    QLineEdit* m_pEdit = nullptr;
    QToolButton* m_pButton = nullptr;
    bool m_bHadText = false;
    bool m_bHostPlaceholder = false;
};

} // namespace KivGUI
