#include "entry/acts/ui/frmresp.h"

#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "components/echkcnpj.h"
#include "components/echkcpf.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace orvek::entry {

using namespace orvek::app;

QString TFrmCadResp::ErroCpfCnpj(const QString& cpf)
{
    if (cpf.size() == 14)
        return TEvCheckCPF().IsValid(cpf) ? QString() : QStringLiteral("CPF do Responsavel Inválido");
    if (cpf.size() != 18)
        return QStringLiteral("CPF/CNPJ do Responsavel Inválido");
    return TEvCheckCNPJ().IsValid(cpf) ? QString() : QStringLiteral("CNPJ do Responsavel Inválido");
}

TFrmCadResp::TFrmCadResp(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setObjectName(QStringLiteral("FrmCadResp"));
    setTitulo(QStringLiteral("Cadastro de Responsáveis"));
    setDuploCliqueAltera(true);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns({{QStringLiteral("PESS_MATRICULA"), QStringLiteral("Matricula"), {}, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, false},
                          {QStringLiteral("RG"), QStringLiteral("RG"), {}, false},
                          {QStringLiteral("CRC"), QStringLiteral("CRC"), {}, false},
                          {QStringLiteral("CASADO"), QStringLiteral("Casado"), {}, false},
                          {QStringLiteral("CONJUGUE"), QStringLiteral("Conjugue"), {}, false},
                          {QStringLiteral("CPFCONJUGUE"), QStringLiteral("CPF Conjugue"), {}, false},
                          {QStringLiteral("NOMEPAI"), QStringLiteral("Pai"), {}, false},
                          {QStringLiteral("NOMEMAE"), QStringLiteral("Mãe"), {}, false},
                          {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), {}, false},
                          {QStringLiteral("COMPLEMENTO"), QStringLiteral("Compl."), {}, false},
                          {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), {}, false},
                          {QStringLiteral("CEP"), QStringLiteral("CEP"), {}, false},
                          {QStringLiteral("FONE"), QStringLiteral("Telefone"), {}, false},
                          {QStringLiteral("CELULAR"), QStringLiteral("Celular"), {}, false},
                          {QStringLiteral("EMAIL"), QStringLiteral("Email"), {}, false}});
    auto* form = new QFormLayout(painelRegistro());
    struct Campo
    {
        const char* campo;
        const char* rotulo;
        int max;
        const char* mascara;
    };
    const Campo campos[] = {
        {"PESS_MATRICULA", "Matricula", 10, nullptr},
        {"NOME", "Nome", 60, nullptr},
        {"CPF", "CPF", 20, nullptr},
        {"RG", "RG", 20, nullptr},
        {"CONJUGUE", "Conjuge", 60, nullptr},
        {"CPFCONJUGUE", "CPF Conjuge", 0, "999.999.999-99;_"},
        {"NOMEPAI", "Pai", 60, nullptr},
        {"NOMEMAE", "Mãe", 60, nullptr},
        {"ENDERECO", "Endereço", 50, nullptr},
        {"COMPLEMENTO", "Complemento", 20, nullptr},
        {"BAIRRO", "Bairro", 30, nullptr},
        {"CEP", "CEP", 0, "99999-999;_"},
        {"FONE", "Telefone", 0, "(99)99999-9999;_"},
        {"CELULAR", "Celular", 0, "(99)99999-9999;_"},
        {"EMAIL", "Email", 70, nullptr},
        {"CRC", "CRC", 16, nullptr},
    };
    for (const Campo& c : campos) {
        const QString campo = QLatin1String(c.campo);
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QStringLiteral("db") + campo);
        if (c.mascara)
            ed->setInputMask(QLatin1String(c.mascara));
        if (c.max > 0)
            ed->setMaxLength(c.max);
        m_vinculo->texto(ed, campo);
        registraControle(ed);
        m_edits.insert(campo, ed);
        form->addRow(QString::fromUtf8(c.rotulo), ed);
        if (campo == QLatin1String("NOME")) {
            m_casado = new QComboBox(painelRegistro());
            m_casado->setObjectName(QStringLiteral("dbCASADO"));
            m_vinculo->lista(m_casado, QStringLiteral("CASADO"), {QStringLiteral("SIM"), QStringLiteral("NÃO")},
                             {QStringLiteral("SIM"), QStringLiteral("NÃO")});
            form->addRow(QStringLiteral("Casado"), m_casado);
            m_tipo = new QComboBox(painelRegistro());
            m_tipo->setObjectName(QStringLiteral("dbTIPO"));
            // the chosen item's whole text is stored
            m_vinculo->lista(m_tipo, QStringLiteral("TIPO"),
                             {QStringLiteral("1 - SERVIDOR"), QStringLiteral("2 - NÃO SERVIDOR")},
                             {QStringLiteral("1 - SERVIDOR"), QStringLiteral("2 - NÃO SERVIDOR")});
            form->addRow(QStringLiteral("Tipo"), m_tipo);
        }
    }
    edit(QStringLiteral("RG"))
        ->setToolTip(
            QStringLiteral("RG no formato (999999999/AAA-AA)\nou seja, nº do RG + barra + órgão emissor + traço + UF"));
    connect(edit(QStringLiteral("RG")), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            dataSet()->setValue(QStringLiteral("RG"), t.toUpper());
    });
    connect(edit(QStringLiteral("EMAIL")), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toLower())
            dataSet()->setValue(QStringLiteral("EMAIL"), t.toLower());
    });
    // leaving the CPF edit shows it punctuated by its count of digits
    connect(edit(QStringLiteral("CPF")), &QLineEdit::editingFinished, this, [this] {
        QLineEdit* ed = edit(QStringLiteral("CPF"));
        if (!ed->isEnabled() || dataSet()->state() == DsState::Browse)
            return;
        const QString f = FormataCnpjCpf(ed->text());
        if (f != ed->text())
            dataSet()->setValue(QStringLiteral("CPF"), f.isEmpty() ? fb::Value() : fb::Value(f));
    });
    cds.onNewRecord = [](TClientDataSet& c) { c.setValue(QStringLiteral("CASADO"), QStringLiteral("SIM")); };
    validacoes = [this] { return verifica(); };
    aoEntrarEdicao = [this](bool novo) {
        m_incluindo = novo;
        m_matricula = novo ? QString() : dataSet()->value(QStringLiteral("PESS_MATRICULA")).toStringOrEmpty();
        edit(QStringLiteral("PESS_MATRICULA"))->setFocus();
    };
    antesExcluir = [this] {
        TFDQuery q(conexao());
        q.setSQL(QStringLiteral("SELECT FIRST 1 CODIGO FROM ZOVEV_RESPATIV WHERE PESS_MATRICULA = :M"));
        q.setParam(QStringLiteral("M"), dataSet()->value(QStringLiteral("PESS_MATRICULA")));
        q.open();
        if (q.eof())
            return true;
        MostraCaixa(QStringLiteral("Existem registros para excluir no Menu Periodo Atividade.\r"
                                   "Antes de Excluir remova os registros ligados a este lançamento.\r\rProcesso Cancelado!!!"),
                    QStringLiteral("Dependência"), MsgTipo::Aviso);
        return false;
    };
}

bool TFrmCadResp::verifica()
{
    TClientDataSet& c = *dataSet();
    auto falha = [&](const QString& texto, const char* foco) {
        MensagemOK(texto, MsgTipo::Aviso);
        if (foco)
            if (QLineEdit* ed = edit(QLatin1String(foco)))
                ed->setFocus();
        return false;
    };
    const QString matricula = c.value(QStringLiteral("PESS_MATRICULA")).toStringOrEmpty().trimmed();
    if (matricula.isEmpty())
        return falha(QStringLiteral("Campo \"Matricula\" Obrigatório!!!"), "PESS_MATRICULA");
    const QString cpf = c.value(QStringLiteral("CPF")).toStringOrEmpty();
    if (SomenteNumeros(cpf).trimmed().isEmpty())
        return falha(QStringLiteral("Campo \"CPF\" Obrigatório!!!"), "CPF");
    if (const QString erro = ErroCpfCnpj(cpf); !erro.isEmpty())
        return falha(erro, "CPF");
    if (c.value(QStringLiteral("TIPO")).toStringOrEmpty().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Campo \"TIPO\" é Obrigatório!!!"), MsgTipo::Aviso);
        m_tipo->setFocus();
        return false;
    }
    if (m_incluindo || matricula != m_matricula.trimmed()) {
        TFDQuery q(conexao());
        q.setSQL(QStringLiteral("SELECT FIRST 1 PESS_MATRICULA FROM ZOVEV_RESP WHERE PESS_MATRICULA = :M"));
        q.setParam(QStringLiteral("M"), fb::Value(matricula));
        q.open();
        if (!q.eof())
            return falha(QStringLiteral("Matrícula já Cadastrada!!!"), "PESS_MATRICULA");
    }
    if (c.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed().isEmpty())
        return falha(QStringLiteral("Campo \"Nome\" Obrigatório!!!"), "NOME");
    return true;
}

void RegistraTelasResp()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmCadResp"), [](QWidget* dono) -> QWidget* {
        return new TFrmCadResp(DM->Cadeias().cds(QStringLiteral("CdsCadResp")), DM->Conexao, dono);
    });
}

} // namespace orvek::entry
