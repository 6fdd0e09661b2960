/*
 * Dialog that copies the previous exercise's pension-fund and active-debt data into the current
 * one. The constructor builds one check box per group and per entry of ItensImportacao(), and
 * keeps them in m_grupos and m_itens, which importar() later reads back by the same names and
 * codes. Each time the dialog is shown, the two years in the header are read again from the client
 * row. Importar turns the checked boxes into a PedidoImportacao, hands it to TImportarRpps and
 * shows the message made from its result. Errors in either path end in TrataExcecao.
 */
#include "entry/pension/ui/frmrppsimportar.h"

#include "entry/pension/importarrpps.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace orvek::entry {

using namespace orvek::app;

namespace {

struct Grupo
{
    // Ties a group box to the items that carry the same GrupoImportacao value.
    GrupoImportacao grupo;
    // Used both as the object name and as the key of m_grupos, so callers of grupo() depend on
    // this exact text.
    const char* nome;
    const char* legenda;
};

const Grupo kGrupos[] = {
    {GrupoImportacao::Investimento, "CkRPPS_Investimento", "RPPS  - Investimento"},
    {GrupoImportacao::Titulos, "CkRPPS_Titulos", "RPPS  - Titulos Públicos"},
    {GrupoImportacao::DividaAtiva, "CkDividaAtiva", "Dívida Ativa"},
};

} // namespace

TFrmRPPSImportar::TFrmRPPSImportar(CadeiasTDM& cadeias, TFDConnection& conexao, TFDConnection& anterior, QWidget* parent)
    : QDialog(parent), m_cadeias(cadeias), m_conexao(conexao), m_anterior(anterior)
{
    setObjectName(QStringLiteral("FrmRPPSImportar"));
    setWindowTitle(QStringLiteral("Importar Dados do Exercício Anterior"));
    auto* raiz = new QVBoxLayout(this);

    auto* cabecalho = new QHBoxLayout;
    LblAnterior = new QLabel(this);
    LblAnterior->setObjectName(QStringLiteral("LblAnterior"));
    LblAtual = new QLabel(this);
    LblAtual->setObjectName(QStringLiteral("LblAtual"));
    QFont grande = LblAnterior->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 6);
    LblAnterior->setFont(grande);
    LblAtual->setFont(grande);
    auto* seta = new QLabel(QStringLiteral("---->"), this);
    seta->setFont(grande);
    cabecalho->addStretch();
    cabecalho->addWidget(LblAnterior);
    cabecalho->addWidget(seta);
    cabecalho->addWidget(LblAtual);
    cabecalho->addStretch();
    raiz->addLayout(cabecalho);

    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::Monospace);
    for (const Grupo& g : kGrupos) {
        auto* ckGrupo = new QCheckBox(QString::fromUtf8(g.legenda), this);
        ckGrupo->setObjectName(QLatin1String(g.nome));
        QFont negrito = ckGrupo->font();
        negrito.setBold(true);
        ckGrupo->setFont(negrito);
        raiz->addWidget(ckGrupo);
        m_grupos.insert(QLatin1String(g.nome), ckGrupo);
        QList<QCheckBox*> doGrupo;
        for (const ItemImportacao& i : ItensImportacao()) {
            if (i.grupo != g.grupo)
                continue;
            auto* linha = new QHBoxLayout;
            linha->setContentsMargins(24, 0, 0, 0);
            auto* ck = new QCheckBox(LegendaItemImportacao(i), this);
            // The dot becomes an underscore in the object name only: code 18.01 gives Ck18_01,
            // while m_itens keeps 18.01 as its key.
            ck->setObjectName(QStringLiteral("Ck") + QString(i.codigo).replace(QLatin1Char('.'), QLatin1Char('_')));
            ck->setFont(fixa);
            linha->addWidget(ck);
            // CkPagos exists only because item 18.10 is met in this loop. importar() uses the
            // pointer without a test, so 18.10 has to stay in the item list, in one of the groups
            // above.
            if (i.codigo == QLatin1String("18.10")) {
                CkPagos = new QCheckBox(QStringLiteral("Pagos"), this);
                CkPagos->setObjectName(QStringLiteral("CkPagos"));
                linha->addWidget(CkPagos);
            }
            linha->addStretch();
            raiz->addLayout(linha);
            m_itens.insert(i.codigo, ck);
            doGrupo << ck;
        }
        // checking or unchecking the group sets all its items; they can then be changed one by one
        connect(ckGrupo, &QCheckBox::clicked, this, [doGrupo](bool marcado) {
            // doGrupo is captured by value because the local list ends with this pass of the loop.
            // The clicked signal is not sent by setChecked(), so a group box set from code leaves
            // its items as they are.
            for (QCheckBox* ck : doGrupo)
                ck->setChecked(marcado);
        });
    }

    CkConfirma = new QCheckBox(
        QStringLiteral(" Confirma o ZERAMENTO dos Dados Acima do Exercício Atual, e a Importação do Exercício Anterior"),
        this);
    CkConfirma->setObjectName(QStringLiteral("CkConfirma"));
    raiz->addSpacing(8);
    raiz->addWidget(CkConfirma);

    auto* botoes = new QHBoxLayout;
    BtnImportar = new QPushButton(QStringLiteral("Importar"), this);
    BtnImportar->setObjectName(QStringLiteral("BtnImportar"));
    BtnSair = new QPushButton(QStringLiteral("Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnImportar->setAutoDefault(false);
    BtnSair->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BtnImportar);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);

    connect(BtnImportar, &QPushButton::clicked, this, &TFrmRPPSImportar::importar);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
}

TFrmRPPSImportar::~TFrmRPPSImportar() = default;

QCheckBox* TFrmRPPSImportar::grupo(const QString& nome) const
{
    // Gives a null pointer for a name that is not in the table of groups.
    return m_grupos.value(nome);
}

QCheckBox* TFrmRPPSImportar::item(const QString& codigo) const
{
    return m_itens.value(codigo);
}

void TFrmRPPSImportar::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // An exception must not escape into Qt's event loop, so a failure to read the client row is
    // reported here and the dialog still appears.
    try {
        mostraExercicios();
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
}

void TFrmRPPSImportar::mostraExercicios()
{
    // the client row of the open partition, read again
    TClientDataSet& cliente = m_cadeias.cds(QStringLiteral("CdsCliente"));
    cliente.close();
    cliente.open();
    const int particao = DatasetContext::instance().partition();
    // With no open partition (a negative number) or no DB column there is nothing to search by,
    // and the first row is used.
    if (particao >= 0 && cliente.fieldIndex(QStringLiteral("DB")) >= 0)
        cliente.locate(QStringLiteral("DB"), fb::Value(particao));
    else
        cliente.first();
    const QString atual = cliente.isEmpty() ? QString() : cliente.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
    bool ok = false;
    // MEXER "2026" shows 2025 ----> 2026. Text that is not a number is still shown as the current
    // exercise, but the previous one stays blank.
    const int ano = atual.toInt(&ok);
    LblAtual->setText(atual);
    LblAnterior->setText(ok ? QString::number(ano - 1) : QString());
}

void TFrmRPPSImportar::importar()
{
    if (!CkConfirma->isChecked()) {
        MensagemOK(QStringLiteral("Confirmação de Importação Não Marcada ! Verifique !"), MsgTipo::Personalizado);
        return;
    }
    PedidoImportacao pedido;
    // Read whether or not item 18.10 is checked; it travels beside the item codes, not among them.
    pedido.pagos = CkPagos->isChecked();
    for (const ItemImportacao& i : ItensImportacao()) {
        const Grupo* g = nullptr;
        for (const Grupo& candidato : kGrupos)
            if (candidato.grupo == i.grupo)
                g = &candidato;
        // g stays null for an item whose group has no box. Such an item has no box of its own
        // either, so this test also guards the lookup in m_itens.
        if (g && m_grupos.value(QLatin1String(g->nome))->isChecked() && m_itens.value(i.codigo)->isChecked())
            pedido.itens.insert(i.codigo);
    }
    try {
        TImportarRpps importacao(m_cadeias, m_conexao, m_anterior);
        const ResultadoImportacao r = importacao.Importa(pedido);
        MensagemOK(MensagemFinalImportacao(r), MsgTipo::Personalizado);
    } catch (...) {
        // the tables already done stay as they are; the one under way was rolled back
        TrataExcecao(std::current_exception());
    }
}

void RegistraTelasImportarRPPS()
{
    // DM is read when the screen is opened, not when it is registered, so registration can run
    // before the data module exists.
    ui::RegistraTelaManual(QStringLiteral("TFrmRPPSImportar"), [](QWidget* dono) -> QWidget* {
        return new TFrmRPPSImportar(DM->Cadeias(), DM->Conexao, DM->ConexaoAnt, dono);
    });
}

} // namespace orvek::entry
