// A Qt main window for one test: shown offscreen, its program file and list files in a temporary
// folder, and a hook that acts from inside a run.
#pragma once

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string_view>

#include "qt/about_window.h"
#include "qt/main_window.h"
#include "tests/support/mirror_list.h"

namespace orbisk::qt::testing {

using orbisk::testing::MirrorList;
using window::Control;

class WindowFixture {
 public:
  WindowFixture() : form(dir.filePath(QStringLiteral("orbisk")).toStdU16String()), about(&form) {
    form.SetAboutWindow(&about);
    form.show();
    form.activateWindow();
  }

  // Writes a list file of `lines` into the folder and makes it the window's list file.
  QString UseList(std::string_view lines, const QString& name = QStringLiteral("list.txt")) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
      file.write(lines.data(), static_cast<qint64>(lines.size()));
    form.Form().ListFileGiven(path.toStdU16String());
    return path;
  }

  QString ResultFile(const char* name) const {
    return dir.filePath(QStringLiteral("Result/") + QString::fromLatin1(name));
  }

  QWidget* Control(window::Control control) const { return form.Widget(control); }
  template <class T>
  T* As(window::Control control) const {
    return qobject_cast<T*>(form.Widget(control));
  }

  QTemporaryDir dir;
  MainWindow form;
  AboutWindow about;
};

// Checks a radio button with a real click on its indicator, where a click lands on any style.
inline void ClickRadio(QWidget* radio) {
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
}

// Runs `action` once, at the first pause of a run (the window processing its messages) at which
// `when` holds. A zero-interval timer fires at every such pause.
class AtRunPause {
 public:
  AtRunPause(std::function<bool()> when, std::function<void()> action)
      : when_(std::move(when)), action_(std::move(action)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (fired_ || !when_()) return;
      fired_ = true;
      timer_.stop();
      action_();
    });
    timer_.start();
  }

  bool fired() const { return fired_; }

 private:
  std::function<bool()> when_;
  std::function<void()> action_;
  QTimer timer_;
  bool fired_ = false;
};

}  // namespace orbisk::qt::testing
