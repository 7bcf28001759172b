#include "records/Schrijfcontext.h"

#include <QHash>

const QString& kolomnaam(const char* literal) {
    // Keyed by the literal's address: the same literal is the same column.
    thread_local QHash<const void*, QString> namen;
    auto it = namen.find(literal);
    if (it == namen.end()) it = namen.insert(literal, QString::fromLatin1(literal));
    return *it;
}
