// Whole runs in the main window, started with a click on Start, against orbisk-cli on the same
// list. usage: window_run [LINES] [RUNS] [ORBISK_CLI]; prints a Markdown table of median seconds,
// the longest time the window took no input among them.
// usage: window_run pairs [LINES]: two Classic pair runs one after the other in one window, on
// LINES numbers of 5 to 9 digits that pair by the tens of millions; prints one line of figures
// (see PairMain), for bench/window_pairs.sh to gather from several processes.
#include <sys/resource.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "qt/main_window.h"
#include "qt/result_model.h"
#include "qt/window_look.h"

namespace {

// `lines` numbers of 6 to 9 digits with a tail; about one in ten a mirror, or every one of them.
void WriteList(const QString& path, int lines, bool all_mirrors) {
  std::mt19937_64 random(20261216);
  std::string text;
  for (int i = 0; i < lines; ++i) {
    const int length = 6 + static_cast<int>(random() % 4);
    std::string number(length, '0');
    number[0] = static_cast<char>('1' + random() % 9);
    for (int k = 1; k < length; ++k) number[k] = static_cast<char>('0' + random() % 10);
    if (all_mirrors || random() % 10 == 0) {
      for (int k = 0; k < length / 2; ++k) number[length - 1 - k] = number[k];
    }
    text += number + ";pass" + std::to_string(i % 977) + "\r\n";
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
}

// `lines` numbers of 5 to 9 digits, three in ten of 5: the 5-digit ones alone fill a tenth of their
// 90,000 values, so each has dozens of Classic partners.
void WritePairList(const QString& path, int lines) {
  std::mt19937_64 random(20261217);
  std::string text;
  for (int i = 0; i < lines; ++i) {
    const int length = random() % 10 < 3 ? 5 : 6 + static_cast<int>(random() % 4);
    std::string number(length, '0');
    number[0] = static_cast<char>('1' + random() % 9);
    for (int k = 1; k < length; ++k) number[k] = static_cast<char>('0' + random() % 10);
    text += number + ";pass" + std::to_string(i % 977) + "\r\n";
  }
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.data(), static_cast<qint64>(text.size()));
}

double Median(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

double Seconds(const std::function<void()>& job) {
  QElapsedTimer timer;
  timer.start();
  job();
  return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The longest time the window took no input during a run: a 1 ms timer fires only where the
// window takes its events, so the longest gap between two ticks is the longest pause.
class PauseMeter {
 public:
  explicit PauseMeter(const QLabel* phase) : phase_(phase) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    since_.start();
    timer_.start();
  }
  double Longest() const { return longest_; }
  // The phase text when the longest pause began and when it ended.
  const QString& Where() const { return where_; }

 private:
  void Tick() {
    const double gap = static_cast<double>(since_.nsecsElapsed()) / 1e9;
    if (gap > longest_) {
      longest_ = gap;
      where_ = before_ + QStringLiteral(" -> ") + phase_->text();
    }
    before_ = phase_->text();
    since_.restart();
  }

  const QLabel* phase_;
  QTimer timer_;
  QElapsedTimer since_;
  double longest_ = 0;
  QString before_;
  QString where_;
};

struct WindowRun {
  double run;            // the click on Start until it returns
  double paint;          // then until the view has laid out and painted the rows
  double longest_pause;  // the longest time the window took no input during the run
  int rows;
};

WindowRun RunInWindow(const QString& list, const QString& out, bool fast, bool show_rows) {
  using orbisk::window::Control;
  orbisk::qt::MainWindow form(QDir(out).filePath(QStringLiteral("orbisk")).toStdU16String());
  form.Form().State().ResultDir = out.toStdU16String();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "window not exposed\n");
  form.Form().ListFileGiven(list.toStdU16String());
  static_cast<QRadioButton*>(form.Widget(Control::RadioButton4))->setChecked(true);
  static_cast<QRadioButton*>(form.Widget(fast ? Control::RadioButton11 : Control::RadioButton10))
      ->setChecked(true);
  static_cast<QCheckBox*>(form.Widget(Control::CheckBox1))->setChecked(show_rows);
  WindowRun result{};
  {
    const PauseMeter meter(static_cast<QLabel*>(form.Widget(Control::Label1)));
    result.run =
        Seconds([&] { static_cast<QPushButton*>(form.Widget(Control::Button1))->click(); });
    result.longest_pause = meter.Longest();
    std::fprintf(stderr, "longest pause %.3f s: %s\n", meter.Longest(),
                 meter.Where().toUtf8().constData());
  }
  result.paint = Seconds([&] { form.ListView1()->viewport()->repaint(); });
  result.rows = form.ListModel()->rowCount();
  return result;
}

double RunCli(const QString& cli, const QString& list, const QString& out, bool fast) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return Seconds([&] {
    process.start(
        cli, {QStringLiteral("--category"), QStringLiteral("mirrors"), QStringLiteral("--speed"),
              fast ? QStringLiteral("fast") : QStringLiteral("normal"), QStringLiteral("--out"),
              out, list});
    process.waitForFinished(-1);
  });
}

// Megabytes the process holds now.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kilobytes;
      break;
    }
  }
  return kilobytes / 1000;
}

// The most megabytes the process has held.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1000;
}

// Prints "ROWS FIRST PAUSE PAINT HELD SECOND PAUSE2 PEAK": rows shown, seconds of the first run's
// click, its longest pause, a repaint of the list after it, the megabytes held with its rows
// shown, then the second run's click and longest pause (its start gives the first run's rows
// back), and the process's peak megabytes.
int PairMain(int lines) {
  using orbisk::window::Control;
  QTemporaryDir work;
  const QString out = work.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  const QString list = work.filePath(QStringLiteral("pairs.txt"));
  WritePairList(list, lines);

  orbisk::qt::MainWindow form(QDir(out).filePath(QStringLiteral("orbisk")).toStdU16String());
  form.Form().State().ResultDir = out.toStdU16String();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "window not exposed\n");
  form.Form().ListFileGiven(list.toStdU16String());
  static_cast<QRadioButton*>(form.Widget(Control::RadioButton3))->setChecked(true);
  const auto click = [&](double& pause) {
    const PauseMeter meter(static_cast<QLabel*>(form.Widget(Control::Label1)));
    const double seconds =
        Seconds([&] { static_cast<QPushButton*>(form.Widget(Control::Button1))->click(); });
    pause = meter.Longest();
    std::fprintf(stderr, "longest pause %.3f s: %s\n", pause, meter.Where().toUtf8().constData());
    return seconds;
  };
  double first_pause = 0;
  double second_pause = 0;
  const double first = click(first_pause);
  const double paint = Seconds([&] { form.ListView1()->viewport()->repaint(); });
  const int rows = form.ListModel()->rowCount();
  const double held = ResidentMegabytes();
  const double second = click(second_pause);
  std::printf("%d %.3f %.3f %.3f %.0f %.3f %.3f %.0f\n", rows, first, first_pause, paint, held,
              second, second_pause, PeakMegabytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orbisk::qt::UseWindowLook();
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1 && args[1] == QStringLiteral("pairs")) {
    return PairMain(args.size() > 2 ? args[2].toInt() : 1000000);
  }
  const int lines = args.size() > 1 ? args[1].toInt() : 1000000;
  const int runs = args.size() > 2 ? args[2].toInt() : 5;
  const QString cli = args.size() > 3 ? args[3] : QStringLiteral("cli/orbisk-cli");

  QTemporaryDir work;
  const QString out = work.filePath(QStringLiteral("out"));
  QDir().mkpath(out);
  const QString realistic = work.filePath(QStringLiteral("list.txt"));
  const QString mirrors = work.filePath(QStringLiteral("mirrors.txt"));
  WriteList(realistic, lines, false);
  WriteList(mirrors, lines, true);

  std::printf("%d lines, mirrors \"Classic\", %d runs each, median seconds\n\n", lines, runs);
  std::printf(
      "| list | speed | rows | orbisk-cli | window, rows off | window, rows on | paint | "
      "longest pause |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const QString& list : {realistic, mirrors}) {
    for (const bool fast : {true, false}) {
      std::vector<double> cli_s, off_s, on_s, paint_s, pause_s;
      int rows = 0;
      for (int k = 0; k < runs; ++k) {
        cli_s.push_back(RunCli(cli, list, out, fast));
        const WindowRun off = RunInWindow(list, out, fast, false);
        off_s.push_back(off.run);
        const WindowRun on = RunInWindow(list, out, fast, true);
        on_s.push_back(on.run);
        paint_s.push_back(on.paint);
        pause_s.push_back(std::max(off.longest_pause, on.longest_pause));
        rows = on.rows;
      }
      std::printf("| %s | %s | %d | %.3f | %.3f | %.3f | %.3f | %.3f |\n",
                  list == realistic ? "one in ten a mirror" : "every line a mirror",
                  fast ? "Fast" : "Normal", rows, Median(cli_s), Median(off_s), Median(on_s),
                  Median(paint_s), Median(pause_s));
    }
  }
  return 0;
}
