#include "platform/ui/help_viewer.h"

#include <chm_lib.h>
#include <dlfcn.h>

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <optional>

#include "platform/ui/help.h"

namespace kvaux::ui {
namespace {

// The help file component, loaded on first use like the platform's help
// engine; each function is null when it could not be found.
struct ChmLibrary {
  decltype(&chm_open) open = nullptr;
  decltype(&chm_close) close = nullptr;
  decltype(&chm_resolve_object) resolve = nullptr;
  decltype(&chm_retrieve_object) retrieve = nullptr;

  bool complete() const { return open && close && resolve && retrieve; }

  static const ChmLibrary& get() {
    static const ChmLibrary lib = [] {
      ChmLibrary l;
      void* handle = dlopen("libchm.so.1", RTLD_NOW | RTLD_LOCAL);
      if (!handle) return l;
      l.open = reinterpret_cast<decltype(&chm_open)>(dlsym(handle, "chm_open"));
      l.close = reinterpret_cast<decltype(&chm_close)>(dlsym(handle, "chm_close"));
      l.resolve = reinterpret_cast<decltype(&chm_resolve_object)>(dlsym(handle, "chm_resolve_object"));
      l.retrieve = reinterpret_cast<decltype(&chm_retrieve_object)>(dlsym(handle, "chm_retrieve_object"));
      return l;
    }();
    return lib;
  }
};

// An open compiled help file; its entries are named by absolute paths
// ("/page.htm") and matched without regard to case.
class ChmArchive {
 public:
  static std::shared_ptr<ChmArchive> open(const std::string& path) {
    const ChmLibrary& lib = ChmLibrary::get();
    if (!lib.complete() || path.empty()) return nullptr;
    chmFile* file = lib.open(path.c_str());
    if (!file) return nullptr;
    return std::shared_ptr<ChmArchive>(new ChmArchive(lib, file));
  }
  ~ChmArchive() { lib_.close(file_); }
  ChmArchive(const ChmArchive&) = delete;
  ChmArchive& operator=(const ChmArchive&) = delete;

  bool contains(const QString& entry) const {
    chmUnitInfo unit{};
    return lib_.resolve(file_, entry.toUtf8().constData(), &unit) == CHM_RESOLVE_SUCCESS;
  }

  std::optional<QByteArray> read(const QString& entry) const {
    chmUnitInfo unit{};
    if (lib_.resolve(file_, entry.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS) return std::nullopt;
    QByteArray data(static_cast<qsizetype>(unit.length), Qt::Uninitialized);
    const auto length = static_cast<LONGINT64>(unit.length);
    if (lib_.retrieve(file_, &unit, reinterpret_cast<unsigned char*>(data.data()), 0, length) != length)
      return std::nullopt;
    return data;
  }

 private:
  ChmArchive(const ChmLibrary& lib, chmFile* file) : lib_(lib), file_(file) {}
  const ChmLibrary& lib_;
  chmFile* file_;
};

constexpr char kScheme[] = "chm";

// "page.htm#anchor" as a URL of the archive: chm:/page.htm#anchor.
QUrl topicUrl(const std::string& topic) {
  const QString text = QString::fromStdString(topic);
  const qsizetype hash = text.indexOf(QLatin1Char('#'));
  QUrl url;
  url.setScheme(QString::fromLatin1(kScheme));
  url.setPath(QLatin1Char('/') + (hash < 0 ? text : text.left(hash)));
  if (hash >= 0) url.setFragment(text.mid(hash + 1));
  return url;
}

// Reads every page, image and style sheet from the archive; links between
// pages resolve against the page shown, so they stay inside the archive.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenExternalLinks(false); }

  void showTopic(std::shared_ptr<ChmArchive> archive, const QUrl& url) {
    archive_ = std::move(archive);
    // The same page of a file that was opened again is read again.
    if (source() == url)
      reload();
    else
      setSource(url);
    clearHistory();
  }

  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!archive_ || url.scheme() != QLatin1String(kScheme)) return {};
    const auto data = archive_->read(url.path());
    if (!data) return {};
    if (type == QTextDocument::HtmlResource) return QString::fromUtf8(*data);
    return *data;
  }

 private:
  std::shared_ptr<ChmArchive> archive_;
};

class HelpWindow : public QWidget {
 public:
  HelpWindow() {
    setObjectName(QStringLiteral("kvauxHelpWindow"));
    setWindowTitle(QStringLiteral("KELVANE Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new HelpBrowser(this);
    layout->addWidget(browser_);
    resize(640, 520);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
      const QString title = browser_->documentTitle();
      setWindowTitle(title.isEmpty() ? QStringLiteral("KELVANE Help") : title);
    });
  }

  void showTopic(std::shared_ptr<ChmArchive> archive, const QUrl& url) {
    browser_->showTopic(std::move(archive), url);
    // While a modal dialog runs, the help window must still take input:
    // it belongs to that dialog's window family.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
    show();
    raise();
    activateWindow();
  }

 private:
  HelpBrowser* browser_;
};

HelpWindow& helpWindow() {
  // Created on first use and kept for the process, as the platform's help
  // window is reused by every later request.
  static QPointer<HelpWindow> window;
  if (!window) window = new HelpWindow;
  return *window;
}

}  // namespace

bool openHelpTopic(const std::string& file, const std::string& topic) {
  if (topic.empty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  auto archive = ChmArchive::open(file);
  const QUrl url = topicUrl(topic);
  if (!archive || !archive->contains(url.path())) return false;
  helpWindow().showTopic(std::move(archive), url);
  return true;
}

void installHelpViewer() {
  setHelpViewer([](const std::string& file, const std::string& topic) { openHelpTopic(file, topic); });
}

}  // namespace kvaux::ui
