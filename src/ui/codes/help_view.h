#pragma once
// Page views over our own address resolver: "mk:@MSITStore:FILE::/PAGE"
// pages are read from compiled help files, other addresses are plain page
// files. Links and pictures on a page are followed through the same resolver.
#include <QTextBrowser>
#include <string>

class HelpPageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpPageView(QWidget* parent = nullptr);
    // Shows the page at `address`; false (and a short note in its place) when
    // there is no such page.
    bool Navigate(const QString& address);
    QString Address() const { return QString::fromStdString(address_); }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& link);
    // Shows `address` without changing the folder reads are kept to.
    bool Show(const std::string& address);
    std::string address_;
    // Links and pictures are read only from here (see vexal::HelpReadRoot).
    std::string readRoot_;
};

// The page view of the empty form: the page is only read, so right clicks and
// keys with Ctrl do nothing, and a selection is cleared when the left button
// is released.
class CHtmlCtrl : public HelpPageView {
    Q_OBJECT
public:
    using HelpPageView::HelpPageView;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};
