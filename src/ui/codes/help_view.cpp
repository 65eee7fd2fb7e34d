/*
 * Shows help pages through the vexal help-address functions instead of QTextBrowser's own loading.
 * Navigate sets the read root and the current address; links clicked on the page and the pictures
 * and style sheets it asks for are then resolved against that address. CHtmlCtrl is a read-only
 * variant that swallows Ctrl keys and right clicks and drops the selection after each left click.
 */
#include "codes/help_view.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

#include "codes/help_file.h"

namespace {
// A link as written on the page: pages name files in plain characters.
QString LinkText(const QUrl& url) {
    // Encoding fully and then decoding the percent escapes gives the link back in plain
    // characters, the form the help-address functions take.
    return QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
}
}  // namespace

HelpPageView::HelpPageView(QWidget* parent) : QTextBrowser(parent) {
    // Clicked links go only to FollowLink; QTextBrowser does not load them itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpPageView::FollowLink);
}

bool HelpPageView::Navigate(const QString& address) {
    // The read root is set only here, so pages reached through links stay limited to the same
    // root.
    readRoot_ = vexal::HelpReadRoot(address.toStdString());
    return Show(vexal::ShownHelpAddress(address.toStdString()));
}

bool HelpPageView::Show(const std::string& a) {
    std::string bytes;
    const bool found = vexal::ReadHelpAddress(a, bytes, {readRoot_});
    // The address is kept even when the page is missing, so later links resolve against the
    // address that was asked for.
    address_ = a;
    if (!found) {
        setPlainText(QStringLiteral("无法显示该页: ") + QString::fromStdString(a));
        return false;
    }
    setHtml(QString::fromStdString(vexal::HelpPageText(bytes)));
    const std::string fragment = vexal::ParseHelpAddress(a).fragment;
    if (!fragment.empty()) scrollToAnchor(QString::fromStdString(fragment));
    return true;
}

void HelpPageView::FollowLink(const QUrl& link) {
    const QString text = LinkText(link);
    if (vexal::IsOutsideLink(text.toStdString())) {
        QDesktopServices::openUrl(link);
        return;
    }
    if (text.startsWith(QLatin1Char('#'))) {
        scrollToAnchor(text.mid(1));
        return;
    }
    // Any other link is relative to the current page; Show then makes the resolved address the
    // current one.
    Show(vexal::ResolveHelpLink(address_, text.toStdString()));
}

QVariant HelpPageView::loadResource(int type, const QUrl& name) {
    const std::string link = LinkText(name).toStdString();
    if (vexal::IsOutsideLink(link)) return {};
    std::string bytes;
    if (!vexal::ReadHelpAddress(vexal::ResolveHelpLink(address_, link), bytes, {readRoot_})) return {};
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Pictures are decoded into a QImage and style sheets into text; any other resource is passed
    // on as raw bytes.
    if (type == QTextDocument::ImageResource) return QImage::fromData(data);
    if (type == QTextDocument::StyleSheetResource)
        return QString::fromStdString(vexal::HelpPageText(bytes));
    return data;
}

bool CHtmlCtrl::event(QEvent* e) {
    // Keys with Ctrl are taken here, before any shortcut could act on them.
    if (e->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier)) {
        // Accepting the ShortcutOverride keeps window shortcuts from firing, so keyPressEvent
        // receives the key and swallows it.
        e->accept();
        return true;
    }
    return HelpPageView::event(e);
}

void CHtmlCtrl::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() & Qt::ControlModifier) {
        e->accept();
        return;
    }
    HelpPageView::keyPressEvent(e);
}

void CHtmlCtrl::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    HelpPageView::mousePressEvent(e);
}

void CHtmlCtrl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        e->accept();
        return;
    }
    HelpPageView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) {
        QTextCursor c = textCursor();
        c.clearSelection();
        setTextCursor(c);
    }
}

void CHtmlCtrl::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }
