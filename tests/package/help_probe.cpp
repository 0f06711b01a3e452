// Loaded into the installed window program with LD_PRELOAD by package_test.sh, so the program
// is tested as installed, not changed for the test. Once the window is up it presses
// «Справка», prints the page the program hands to the desktop ("opened PATH") or the message
// it shows instead ("message TEXT"), and ends the program.
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void report(const QString& line, int exitStatus) {
    std::fputs(qUtf8Printable(line + '\n'), stdout);
    std::fflush(stdout);
    std::_Exit(exitStatus); // the program has nothing more to show
}

class PageCatcher : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { report("opened " + url.toLocalFile(), 0); }
};

void pressHelp() {
    static PageCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text().trimmed() != QStringLiteral("Справка"))
                continue;
            // A message box runs an event loop of its own: read it from there.
            QTimer::singleShot(0, [] {
                if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    report("message " + box->text(), 1);
            });
            button->click();
            report("the help button did nothing", 1);
        }
    }
    report("no help button", 1);
}

// Runs when the program creates its QApplication; the timer fires once its event loop runs,
// with the window shown.
void startProbe() {
    QTimer::singleShot(0, pressHelp);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)

#include "help_probe.moc"
