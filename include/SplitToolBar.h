#pragma once
/// \file
/// The video split toolbar.
#include "OrvexTypes.h"

#include <QList>
#include <QPair>
#include <QWidget>

namespace Ui { class SplitToolBar; }

namespace OrvexComponent {

/// The bar over the host's video windows: split buttons (1, 4, 6, 8, 9, 16, 25, 36 and 64
/// windows), a custom split, full screen and the aspect-ratio box. Every click becomes a signal;
/// the host rearranges its windows.
///
/// Its look comes from the skin's split toolbar sheet, read from
/// `Skin/DustyBlue/SplitToolBar/SplitToolBar.css` (white skin:
/// `Skin/White/SplitToolBar/SplitToolBarWhite.css`) in the working directory when the bar is
/// built; without it the buttons keep their sizes and show nothing.
///
/// \image html video-wall.png "Above the video windows, on the dark skin"
/// \image html video-wall-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT SplitToolBar : public QWidget
{
    Q_OBJECT
public:
    /// Builds the bar with every button and the ratio box shown, "Original" chosen.
    explicit SplitToolBar(QWidget* parent = nullptr);
    ~SplitToolBar() override;

    /// Offers only the listed split counts (others are ignored) and the custom split; the ratio
    /// box and the full-screen button are hidden from then on.
    void ShowSplit(const QList<int>& splits);
    /// Hides the custom-split button until the next ShowSplit.
    void HideCustom();
    /// Off by default: each button is a Tab stop of its own, and a screen reader hears the split
    /// buttons as plain buttons. On, the split buttons and the custom split are one Tab stop:
    /// Tab enters where the focus left the group, else at the current split, else at the first
    /// button shown; the arrow keys, Home and
    /// End move through the buttons shown, Space presses one, and Tab leaves for the ratio box.
    /// A reader hears the split buttons as a choice, the current split checked, and hears a
    /// press change it. Off again, every button takes the focus as before. The look is unchanged.
    void SetKeyboardNavigation(bool bEnable);
    /// Names the split the host shows (1, 4, 6, 8, 9, 16, 25, 36 or 64; another value names
    /// none): under keyboard navigation a reader hears it as the current one. A press on a split
    /// button makes its split current too; nothing is signalled.
    void SetCurrentSplit(int iSplit);

Q_SIGNALS:
    /// A split button was clicked: `iSplit` is its number of windows.
    void SignalSplit(int iSplit);
    /// The custom-split button was clicked.
    void SignalCustom();
    /// The full-screen button was clicked.
    void SignalFullScreen();
    /// The ratio box changed, by the user or from code: `iScale` is the index of the chosen
    /// ratio, 0 original, 1 full, then 1:1, 4:3, 3:4, 5:4, 4:5, 16:9, 9:16, 64:9 and 9:64.
    void SignalScaleChanged(int iScale);

protected Q_SLOTS:
    /// Each emits SignalSplit with its button's number of windows.
    void OnBtnSplit_1Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_4Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_6Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_8Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_9Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_16Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_25Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_36Clicked();
    /// \copydoc OnBtnSplit_1Clicked
    void OnBtnSplit_64Clicked();

protected:
    /// Keeps the ratio box at least 105 pixels wide.
    void resizeEvent(QResizeEvent* event) override;
    /// Paints the bar's own background as its sheet describes.
    void paintEvent(QPaintEvent* event) override;
    /// Follows a change of language: the ratio texts and the tooltips; the chosen ratio stays
    /// and nothing is signalled.
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();
    // The two ratio items that have words; the others are ratios in figures.
    void RetranslateRatios();
    // The split buttons with their numbers of windows, in their order on screen.
    QList<QPair<int, QWidget*>> SplitButtons() const;
    // The current split's button reads as checked, under keyboard navigation only.
    void UpdateChoices();

    Ui::SplitToolBar* ui;
};

} // namespace OrvexComponent
