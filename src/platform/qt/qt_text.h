/*
 * Converts between UTF-8 std::string and QString by explicit length, so zero bytes inside a text
 * survive both ways.
 */
#pragma once
#include <QString>
#include <string>

namespace ostrel {

inline QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace ostrel
