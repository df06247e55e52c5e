#pragma once

#include <QString>
#include <array>

// The windows by name, as the registry knows them.
namespace NomiFinestre {
inline const QString Avvio = QStringLiteral("FormAvvio");
inline const QString Menu = QStringLiteral("FormMenu");
inline const QString SchedaEquivalenze = QStringLiteral("formStampa");

// The exercise windows in the order in which the return to the menu closes them.
inline const std::array<QString, 16> Esercizi = {
    QStringLiteral("FormeqL"),  QStringLiteral("FormeqC"),  QStringLiteral("Formeqp"),
    QStringLiteral("FormeqS"),  QStringLiteral("FormInsC"), QStringLiteral("FormInsL"),
    QStringLiteral("FormInsP"), QStringLiteral("FormInsS"), QStringLiteral("FormOrdc"),
    QStringLiteral("FormOrdp"), QStringLiteral("FormOrdl"), QStringLiteral("FormOrds"),
    QStringLiteral("FormSimP"), QStringLiteral("FormSimL"), QStringLiteral("FormSimC"),
    QStringLiteral("FormSimS"),
};
} // namespace NomiFinestre
