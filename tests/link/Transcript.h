#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

/// A conversation recorded with a real simulator: each request and the bytes that answered it,
/// read from a file written by tests/desktop/flightgear.py ("> request", "< answer" with \r,
/// \n and \\ escaped, "#" comments).
struct Exchange
{
    QByteArray request;
    QByteArray answer;
};
std::vector<Exchange> ReadTranscript(const QString& path);
