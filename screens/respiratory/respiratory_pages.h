#pragma once
// The page builders of the respiratory screen `Form3` and of the pneumonia
// (`Form4`) and mechanical ventilation (`Form5`) screens it opens, and the
// few layout helpers they share.

#include "framework/widgets/pagekit.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace tes {

class HoverLabel;
class SectionScreen;

namespace respiratory {

// Form3
void buildBreathingPage(SectionScreen &screen, QWidget *page);
void buildSpirogramPage(SectionScreen &screen, QWidget *page);
void buildHypertensionPage(SectionScreen &screen, QWidget *page);
void buildFailurePage(SectionScreen &screen, QWidget *page);
void buildLungInjuryPage(SectionScreen &screen, QWidget *page);

// Form4
void buildSeverityPage(SectionScreen &screen, QWidget *page);
void buildAtypicalPage(SectionScreen &screen, QWidget *page);

// Form5
void buildIndicationsPage(SectionScreen &screen, QWidget *page);
void buildSettingsPage(SectionScreen &screen, QWidget *page);

// A framed group named `name` holding `content` alone.
QGroupBox *groupWith(const QString &name, const QString &caption, QWidget *content);
// Hover items stacked top to bottom in their area, in a bold face.
void stackItems(QWidget *area, const std::vector<HoverLabel *> &items);
// A page title above the rest.
QLabel *pageTitle(const QString &name, const QString &text);
// A navy area filling `group` (light item colours read on it); moves over
// it reach the group.
QWidget *navyArea(QWidget *group);
// A tally whose selectors are twelve characters wide, their lists wide
// enough to show every item whole.
kit::PageDef fitted(kit::PageDef def);

} // namespace respiratory
} // namespace tes
