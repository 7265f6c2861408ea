#include "details/detailspages.h"

#include "ui_descriptionpage.h"
#include "ui_photopage.h"
#include "ui_variantspage.h"

namespace kelvado {

DescriptionPage::DescriptionPage(const QString& name, const QString& groupName,
                                 const QString& prescription, const QString& description,
                                 QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DescriptionPage>())
{
    setObjectName(QStringLiteral("descriptionPage"));
    m_ui->setupUi(this);
    m_ui->exerciseName->setText(name);
    m_ui->groupName->setText(groupName);
    m_ui->prescription->setText(prescription);
    m_ui->description->setText(description);
}

DescriptionPage::~DescriptionPage() = default;

VariantsPage::VariantsPage(const QString& variants, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::VariantsPage>())
{
    setObjectName(QStringLiteral("variantsPage"));
    m_ui->setupUi(this);
    m_ui->variants->setText(variants);
}

VariantsPage::~VariantsPage() = default;

PhotoPage::PhotoPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::PhotoPage>())
{
    setObjectName(QStringLiteral("photoPage"));
    m_ui->setupUi(this);
}

PhotoPage::~PhotoPage() = default;

void PhotoPage::showBitmap(const QImage& image)
{
    m_ui->picture->setImage(image);
}

void PhotoPage::showDrawing(PictureId picture)
{
    m_ui->picture->setDrawing(picture);
}

void PhotoPage::clear()
{
    m_ui->picture->clear();
}

void PhotoPage::setPosition(int index, int count)
{
    m_ui->picture->setAccessibleName(QStringLiteral("Фото %1 из %2").arg(index + 1).arg(count));
}

} // namespace kelvado
