#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

WorkingDirectory::WorkingDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(m_previous);
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + fileName.toStdString());
}

namespace {

// The child's exit code carries the answer: 0 true, 1 false, 2 could not set up.
std::optional<bool> runInChild(const std::function<bool()>& setUp,
                               const std::function<bool()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!setUp())
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<bool> runUnprivileged(const std::function<bool()>& body)
{
    return runInChild(
        [] {
            if (geteuid() != 0)
                return true;
            const passwd* nobody = getpwnam("nobody");
            return nobody && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        },
        body);
}

bool runWithFileSizeLimit(long maxBytes, const std::function<bool()>& body)
{
    const auto answer = runInChild(
        [maxBytes] {
            std::signal(SIGXFSZ, SIG_IGN); // a short write instead of a killed process
            const rlimit limit{rlim_t(maxBytes), rlim_t(maxBytes)};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
    if (!answer)
        throw std::runtime_error("could not limit the file size");
    return *answer;
}

} // namespace testing_support
