// The results page as a real browser shows it: a classroom database with a few results, the
// real "classroom-server serve --http" on it, and headless Chromium loading the class page and
// a learner's page with the teacher's name and password; the DOM it built must hold the
// learners, the charts and the figures, and a hostile name only as text. Exits 77 (skipped)
// where Chromium is missing or cannot start. With --screenshot PATH it also saves the class
// page as a picture. TESS_CHROMIUM names another browser binary (to try the skips).
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>

#include "classroomserver/Pbkdf2PasswordHasher.h"
#include "classroomserver/SqlClassroomStorage.h"
#include "results/ResultsStore.h"
#include "shared/DateTime.h"

namespace {

constexpr int kSkipped = 77;
QString ChromiumPath() {
  const QString chosen = qEnvironmentVariable("TESS_CHROMIUM");
  return chosen.isEmpty() ? QStringLiteral("/usr/bin/chromium") : chosen;
}

int Skip(const std::string& why) {
  std::cout << "SKIP: " << why << std::endl;
  return kSkipped;
}

int Fail(const std::string& why) {
  std::cout << "FAILED: " << why << std::endl;
  return 1;
}

std::string Records(const std::vector<tess::ResultRecord>& records) {
  std::string bytes;
  for (const tess::ResultRecord& record : records) {
    const tess::ResultRecordBytes serialised = tess::SerialiseResultRecord(record);
    bytes.append(reinterpret_cast<const char*>(serialised.data()), serialised.size());
  }
  return bytes;
}

tess::ResultRecord Record(const char* name, int kind, const char* title, const char* group,
                          int score, int attempts, tess::CivilDateTime date) {
  tess::ResultRecord record;
  record.Name = name;
  record.Title = title;
  record.Kind = static_cast<std::uint8_t>(kind);
  record.Level = 1;
  record.LastDate = tess::EncodeDateTime(date);
  record.Score = static_cast<std::uint8_t>(score);
  record.Attempts = attempts;
  record.Finished = 1;
  record.Group = group;
  return record;
}

// Three learners (one with a hostile name), their results and a lesson; the teacher.
bool Fill(const std::string& database, std::string& error) {
  auto storage =
      tess::SqlClassroomStorage::Open({tess::StorageLocation::Kind::Sqlite, database}, &error);
  if (!storage) return false;
  tess::Pbkdf2PasswordHasher hasher(1000);
  const std::string names[] = {"J\xF3zef", "Kasia", "<i>Z\xB3y</i>"};
  for (const std::string& name : names) {
    if (storage->AddLearner({name, hasher.Hash("x"), true, false}) != tess::StorageChange::Done) {
      error = "learner: " + storage->LastError();
      return false;
    }
  }
  const char* market = "Na targu = At the market = Auf dem Markt = ";
  const char* home = "W domu = At home = Zu Hause = ";
  const std::string jozef = Records({Record("tek_1", 40, market, "zakupy", 80, 1, {2026, 5, 4, 10}),
                                     Record("tek_1", 41, market, "zakupy", 65, 2, {2026, 5, 5, 11}),
                                     Record("rpg_1", 54, home, "dom", 90, 1, {2026, 5, 6, 9}),
                                     Record("dia_1", 70, home, "dom", 0, 0, {2026, 5, 1})});
  const std::string kasia = Records({Record("tek_1", 40, market, "zakupy", 40, 1, {2026, 5, 4, 12}),
                                     Record("tek_1", 41, market, "zakupy", 0, 0, {2026, 5, 1}),
                                     Record("rpg_1", 54, home, "dom", 60, 3, {2026, 5, 6, 15}),
                                     Record("dia_1", 70, home, "dom", 100, 1, {2026, 5, 7, 8})});
  if (storage->PutResults(names[0], "tsa2", jozef) != tess::StorageChange::Done ||
      storage->PutResults(names[1], "tsa2", kasia) != tess::StorageChange::Done ||
      storage->AddLesson("Lekcja 1", {1, 2}) != tess::StorageChange::Done ||
      storage->AssignLesson("Lekcja 1", names[0], "2026-05-01", "2026-05-31", false) !=
          tess::StorageChange::Done ||
      storage->SetTeacherPasswordHash("nauczyciel", hasher.Hash("tajne has\xC5\x82o")) !=
          tess::StorageChange::Done) {
    error = storage->LastError();
    return false;
  }
  return true;
}

struct Browser {
  QString Profile;
  QStringList Flags() const {
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-quic"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--no-proxy-server"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--user-data-dir=") + Profile};
  }
  // Runs Chromium to its end; false when it could not start or did not end in time.
  bool Run(const QStringList& arguments, QByteArray& out, QByteArray& err) const {
    QProcess chromium;
    chromium.start(ChromiumPath(), Flags() + arguments);
    if (!chromium.waitForStarted(10000)) {
      err = chromium.errorString().toUtf8();
      return false;
    }
    if (!chromium.waitForFinished(30000)) {
      chromium.kill();
      chromium.waitForFinished(5000);
      err = "no end within 30 s\n" + chromium.readAllStandardError();
      return false;
    }
    out = chromium.readAllStandardOutput();
    err = chromium.readAllStandardError();
    return chromium.exitStatus() == QProcess::NormalExit && chromium.exitCode() == 0;
  }
};

std::string Tail(const QByteArray& text) { return text.right(1500).toStdString(); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::cerr << "usage: ResultsPageInBrowser CLASSROOM_SERVER [--screenshot PATH]\n";
    return 2;
  }
  const QString program = args[1];
  const qsizetype shotAt = args.indexOf(QStringLiteral("--screenshot"));
  const QString screenshot = shotAt > 0 && shotAt + 1 < args.size() ? args[shotAt + 1] : QString();
  if (!QFileInfo(ChromiumPath()).isExecutable()) {
    return Skip(ChromiumPath().toStdString() + " is missing (package chromium)");
  }

  QTemporaryDir dir;
  if (!dir.isValid()) return Fail("no temporary folder");
  const std::string database = dir.filePath(QStringLiteral("classroom.sqlite")).toStdString();
  std::string error;
  if (!Fill(database, error)) return Fail("filling the database: " + error);

  Browser browser{dir.filePath(QStringLiteral("profile"))};
  QByteArray out;
  QByteArray err;
  // Whether this Chromium can run here at all, before any server is involved.
  if (!browser.Run({QStringLiteral("--dump-dom"), QStringLiteral("about:blank")}, out, err)) {
    return Skip("Chromium cannot start here: " + Tail(err));
  }

  QProcess server;
  server.setProcessChannelMode(QProcess::SeparateChannels);
  server.start(program, {QStringLiteral("--db"), QString::fromStdString(database),
                         QStringLiteral("serve"), QStringLiteral("--port"), QStringLiteral("0"),
                         QStringLiteral("--http"), QStringLiteral("0")});
  if (!server.waitForStarted(10000)) {
    return Fail("cannot start " + program.toStdString() + ": " +
                server.errorString().toStdString());
  }
  const auto stop = [&server] {
    server.terminate();
    if (!server.waitForFinished(5000)) {
      server.kill();
      server.waitForFinished(5000);
    }
  };
  QByteArray log;
  quint16 port = 0;
  const QRegularExpression portLine(QStringLiteral("results page on http port (\\d+)"));
  for (int waited = 0; port == 0 && waited < 100; ++waited) {
    server.waitForReadyRead(100);
    log += server.readAllStandardError();
    const QRegularExpressionMatch match = portLine.match(QString::fromUtf8(log));
    if (match.hasMatch()) port = static_cast<quint16>(match.captured(1).toUInt());
    if (server.state() != QProcess::Running) break;
  }
  if (port == 0) {
    stop();
    return Fail("the server told no http port:\n" + Tail(log + server.readAllStandardError()));
  }

  // Chromium answers the 401 with the credentials of the address.
  const QString base =
      QStringLiteral("http://nauczyciel:tajne%20has%C5%82o@127.0.0.1:%1/").arg(port);
  struct Check {
    const char* what;
    QString address;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const std::vector<Check> checks = {
      {"the class page",
       base,
       {"<title>Wyniki klasy</title>", ">J\xC3\xB3zef</a>", ">Kasia</a>",
        "&lt;i&gt;Z\xC5\x82y&lt;/i&gt;", "<svg class=\"chart bars\"", "<svg class=\"chart line\"",
        "id=\"mean\">72%<", "Wed\xC5\x82ug grupy"},
       {"<i>Z"}},
      {"J\xC3\xB3zef's page",
       base + QStringLiteral("?learner=J%C3%B3zef"),
       {"<title>Wyniki ucznia: J\xC3\xB3zef</title>", "id=\"mean\">78%<", "<td>Na targu</td>",
        "Lekcja 1", "<svg class=\"chart line\""},
       {"<section id=\"learners\">"}},
  };
  int failures = 0;
  for (const Check& check : checks) {
    if (!browser.Run({QStringLiteral("--dump-dom"), check.address}, out, err)) {
      std::cout << "FAILED: Chromium did not load " << check.what << ":\n" << Tail(err) << "\n";
      ++failures;
      continue;
    }
    const std::string dom = out.toStdString();
    for (const std::string& text : check.present) {
      if (dom.find(text) == std::string::npos) {
        std::cout << "FAILED: " << check.what << " lacks " << text << "\n";
        ++failures;
      }
    }
    for (const std::string& text : check.absent) {
      if (dom.find(text) != std::string::npos) {
        std::cout << "FAILED: " << check.what << " holds " << text << "\n";
        ++failures;
      }
    }
    if (failures > 0)
      std::cout << "The DOM of " << check.what << ":\n" << dom.substr(0, 6000) << "\n";
    else
      std::cout << "ok: " << check.what << "\n";
  }
  if (!screenshot.isEmpty()) {
    const QString path = QFileInfo(screenshot).absoluteFilePath();
    if (!browser.Run(
            {QStringLiteral("--hide-scrollbars"), QStringLiteral("--window-size=1000,1160"),
             QStringLiteral("--screenshot=") + path, base},
            out, err) ||
        !QFileInfo::exists(path)) {
      std::cout << "FAILED: no screenshot:\n" << Tail(err) << "\n";
      ++failures;
    } else {
      std::cout << "screenshot: " << path.toStdString() << "\n";
    }
  }
  stop();
  return failures == 0 ? 0 : 1;
}
