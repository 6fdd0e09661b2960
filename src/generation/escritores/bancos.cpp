#include "generation/escritores/bancos.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>
#include <QHash>

#include <memory>

namespace {

// ---- Findings ---------------------------------------------------------------

struct TAchadoBanco {
    const char* codigo;
    const char* titulo;
    const char* tipo;
    const char* dica;
};

const char* const DicaManutencao = "Módulo Dadire > Conta Corrente > Manutenção";
const char* const DicaTabela = "Verificar se respectivo arquivo está na pasta de geração";
const char* const DicaIntegracoes = "Configurações de Integrações";
const char* const DicaConciliacao = "Dadire > Conta Corrente > 4 - Conciliação Bancária";

const QList<TAchadoBanco>& Achados()
{
    static const QList<TAchadoBanco> tabela = {
        {"AGENCIA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"AGENCIA.0001", "Código do Banco", "E", DicaManutencao},
        {"AGENCIA.0002", "Código do Banco", "E", DicaManutencao},
        {"AGENCIA.0003", "Código da Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA.00001", "CNPJ", "E", DicaManutencao},
        {"CONTA_BANCARIA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA.00003", "Banco", "E", DicaManutencao}, // hint + " (Conta: ...)"
        {"CONTA_BANCARIA.00004", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_INATIVA.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_REATIVADA.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00004", "Conta Reativada", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00004", "Conta Inativa", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00005", "Conta Inativa", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00006", "Conta Inativa", "E", DicaIntegracoes},
        {"INAT_DOCUMENTO.00007", "INAT_DOCUMENTO", "A", "Informativo"},
        {"CONCILIACAO_BANCARIA.0001", "Tipo de Documento", "E", DicaConciliacao},
        {"CONCILIACAO_BANCARIA.0002", "Número do Documento", "E", DicaConciliacao},
        {"CONCILIACAO_BANCARIA.0003", "(Validacao ATI17-02) Diferença entre Saldos", "A", ""}, // hint: the balances
        {"CONCILIACAO_BANCARIA.0004", "Conciliacao", "A", "Informativo"},
        {"CONCILIACAO_BANCARIA.0005", "Conciliacao Bancaria", "E",
         "Dadire > Conta Corrente > Documentos da Conta: informe o nome do arquivo PDF do documento."},
        {"CONCILIACAO_BANCARIA.00009", "Conciliacao Bancaria", "E", DicaIntegracoes},
        {"CONCILIACAO_BANCARIA.00010", "Conciliacao Bancaria", "E", DicaIntegracoes},
    };
    return tabela;
}

const TAchadoBanco& achadoDe(const QString& codigo)
{
    for (const TAchadoBanco& a : Achados())
        if (codigo == QLatin1String(a.codigo))
            return a;
    throw ErroGeracao(QStringLiteral("Ocorrência desconhecida: %1").arg(codigo));
}

void registrar(TDmArqs& m, const QString& codigo, const QString& problema, int linha, const QString& dicaExtra = {})
{
    const TAchadoBanco& a = achadoDe(codigo);
    m.RegistrarOcorrencia(codigo, QString::fromUtf8(a.titulo), QString::fromLatin1(a.tipo), m.Arq, problema,
                          QString::fromUtf8(a.dica) + dicaExtra, linha);
}

// ---- Shared pieces ----------------------------------------------------------

const QString Mensal = TiposCarga::CargaMensal;

// The court's bank table, or the ".0000" warning; while it is closed the
// existence check of the bank code is skipped.
void carregarBancos(TDmArqs& m, const QString& tag)
{
    try {
        m.CarregarTabelaAplic(TabelasAplic::Banco, m.CdsVer);
    } catch (const std::exception& e) {
        m.CdsVer.Fechar();
        const auto* g = dynamic_cast<const ErroGeracao*>(&e);
        const QString erro = g ? g->mensagem() : QString::fromUtf8(e.what());
        registrar(m, tag + QStringLiteral(".0000"),
                  QStringLiteral("Falha ao carregar/arquivo não encontrado: \"BANCO.XML\", erro: \"") + erro
                      + QStringLiteral("\""),
                  0);
    }
}

bool bancoInexistente(const TDmArqs& m, const QString& banco)
{
    return m.CdsVer.Aberta() && m.CdsVer.Localizar({QStringLiteral("BCO_CODIGO")}, {banco}) < 0;
}

// The text the account type is read from: class, "-", the first four digits of the ledger account.
QString textoTipoConta(const QString& alias)
{
    return QStringLiteral("COALESCE(%1.CLASSPI, '0') || '-' || SUBSTRING(COALESCE(%1.BALCO, '') FROM 1 FOR 4)")
        .arg(alias);
}

// The accounts the account files send: every account of DESCON A but the cash
// accounts, with its branch G when one is registered. `colunas` and `juncoes`
// extend the select, `condicao` is the file's window.
QString populacaoContas(const TDmArqs& m, const QString& colunas, const QString& juncoes, const QString& condicao)
{
    return QStringLiteral("SELECT A.EMPRESA, A.CONTA, A.BANCO, A.AGENCIA, G.AGENCIA_XML, A.CONTAC, ")
           + textoTipoConta(QStringLiteral("A")) + QStringLiteral(" AS TIPO_CONTA") + colunas
           + QStringLiteral(" FROM DESCON A LEFT JOIN AGENCIA G ON G.AGENCIA = A.AGENCIA") + m.FiltraDB(QStringLiteral("G"))
           + juncoes + QStringLiteral(" WHERE COALESCE(A.BALCO, '') NOT STARTING WITH '3111' AND ") + condicao
           + m.FiltraDB(QStringLiteral("A"));
}

// The account of the general query's row, as every account file writes it.
struct TContaLinha {
    QString conta;   // internal code
    QString banco;
    QString agencia; // as stored
    QString contac;  // as stored
    TAgenciaConta escrita;
};

TContaLinha contaDaLinha(TDmArqs& m)
{
    TContaLinha c;
    c.conta = texto(m, "CONTA");
    c.banco = texto(m, "BANCO");
    c.agencia = texto(m, "AGENCIA");
    c.contac = texto(m, "CONTAC");
    c.escrita = AgenciaContaBancaria(c.agencia, texto(m, "AGENCIA_XML"), c.contac, m.CkZeroAEsquerdaNaContaBancaria);
    m.VarCCBCO_TIPO = TipoContaBancaria(texto(m, "TIPO_CONTA"));
    return c;
}

// Bank blank, bank not in the court's table, branch blank: the account files'
// three checks, by their codes.
void verificarBancoAgencia(TDmArqs& m, const TContaLinha& c, const QString& vazio, const QString& inexistente,
                           const QString& semAgencia, const QString& dicaInexistente = {})
{
    const int linha = m.CdsGeral.RecNo();
    if (EmBranco(c.banco))
        registrar(m, vazio, QStringLiteral("Código do Banco não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"),
                  linha);
    else if (bancoInexistente(m, c.banco))
        registrar(m, inexistente, QStringLiteral("Código do Banco não encontrado nas Tabela de Bancos do Aplic"), linha,
                  dicaInexistente);
    if (EmBranco(c.agencia))
        registrar(m, semAgencia,
                  QStringLiteral("Codigo da Agência não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"), linha);
}

// The first four fields of every account record.
void escreverConta(TDmArqs& m, DataPacket& saida, int r, const TContaLinha& c)
{
    saida.setValue(r, 0, formatado(QStringLiteral("S"), c.banco, 3));
    saida.setValue(r, 1, c.escrita.agencia);
    saida.setValue(r, 2, c.escrita.conta);
    saida.setValue(r, 3, formatado(QStringLiteral("S"), m.VarCCBCO_TIPO, 1));
}

// 1 January of the run's exercise.
QDate primeiroDeJaneiro(const TDmArqs& m)
{
    bool ok = false;
    const int ano = m.Ano_.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido para a carga: %1.").arg(m.Ano_));
    return QDate(ano, 1, 1);
}

QList<PacketField> camposConta()
{
    return {{QStringLiteral("BCO_Codigo"), PacketFieldType::String, 3},
            {QStringLiteral("AGN_Codigo"), PacketFieldType::String, 10},
            {QStringLiteral("CCBCO_Numero"), PacketFieldType::String, 16},
            {QStringLiteral("CCBCO_Tipo"), PacketFieldType::String, 1}};
}

// The notice of the file service is the file's own: cleared before the first row.
void limparAvisoServidor(TEscritorTabela& e)
{
    const std::function<void(TDmArqs&)> antes = e.aoAbrir;
    e.aoAbrir = [antes](TDmArqs& m) {
        m.LogInformaFileServer.clear();
        if (antes)
            antes(m);
    };
}

// A document of ZOVEV_DESCON_DOC as one row gives it: its key, court name and
// file-service identifier.
struct TDocumentoConta {
    QVariant chave;
    QString nome;
    QVariant idArquivo;
};

// The export of an account document: the BLOB of its own row (by key) or the
// file-service file of that row's identifier.
TAnexo anexoDocumento(const TDocumentoConta& d, const QString& nome, int tamanho, const QString& codigoErro,
                      const QString& contaTexto)
{
    TAnexo a;
    a.nomeArquivo = nome;
    a.tamanhoMaximo = tamanho;
    a.tabela = QStringLiteral("ZOVEV_DESCON_DOC");
    a.condicaoChave = QStringLiteral("PK_ZOVEV_DESCON_DOC = ?");
    a.chave = {d.chave};
    a.guarda = !d.chave.isNull();
    a.idArquivo = d.idArquivo;
    a.codigoErro = codigoErro;
    a.titulo = QString::fromUtf8(achadoDe(codigoErro).titulo);
    a.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do documento da conta n.º ") + contaTexto;
    a.sufixo = QStringLiteral(" Conta n.º ") + contaTexto;
    return a;
}

QVariant inteiro(const QString& valor)
{
    return formatado(QStringLiteral("I"), valor.trimmed(), 0).toLongLong();
}

// ---- AGENCIA -----------------------------------------------------------------

TEscritorTabela EscritorAgencia(const TDmArqs& modulo)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("AGENCIA");
    e.campos = LayoutAgencia();
    const bool noMes = modulo.TipoArq_ == TiposCarga::CargaMensal || modulo.TipoArq_ == TiposCarga::ContratoConvenio;
    definirConsulta(e, [noMes](TDmArqs& m, QVariantList& p) -> QString {
        QString janela;
        if (noMes) {
            janela = condicaoMes(m, QStringLiteral("A.DT_INSERIR"), p);
        } else {
            // The branches that existed on 1 January.
            p << primeiroDeJaneiro(m);
            janela = QStringLiteral("(A.DT_INSERIR IS NULL OR CAST(A.DT_INSERIR AS DATE) <= ?)");
        }
        return QStringLiteral("SELECT DISTINCT B.EMPRESA, A.BANCO, A.AGENCIA, A.AGENCIA_XML, "
                              "SUBSTRING(A.NOMEAGENCIA FROM 1 FOR 50) AS NOMEAGENCIA "
                              "FROM AGENCIA A INNER JOIN DESCON B ON B.AGENCIA = A.AGENCIA")
               + m.FiltraDB(QStringLiteral("B")) + QStringLiteral(" WHERE COALESCE(A.BANCO, '') <> '000' AND ") + janela
               + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
    });
    e.aoAbrir = [](TDmArqs& m) { carregarBancos(m, QStringLiteral("AGENCIA")); };
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString banco = texto(m, "BANCO");
        const QString agencia = texto(m, "AGENCIA");
        const int linha = m.CdsGeral.RecNo();
        if (EmBranco(banco))
            registrar(m, QStringLiteral("AGENCIA.0001"), QStringLiteral("Código do Banco não pode ser vazio"), linha);
        else if (bancoInexistente(m, banco))
            registrar(m, QStringLiteral("AGENCIA.0002"),
                      QStringLiteral("Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:") + agencia,
                      linha);
        if (EmBranco(agencia))
            registrar(m, QStringLiteral("AGENCIA.0003"), QStringLiteral("Código da Agência não pode ser vazio"), linha);
        const int r = saida.appendRow();
        saida.setValue(r, 0, formatado(QStringLiteral("S"), banco, 3));
        saida.setValue(
            r, 1, AgenciaContaBancaria(agencia, texto(m, "AGENCIA_XML"), QString(), m.CkZeroAEsquerdaNaContaBancaria).agencia);
        saida.setValue(r, 2, formatado(QStringLiteral("S"), texto(m, "NOMEAGENCIA"), 50));
    };
    return e;
}

// ---- CONTA_BANCARIA ----------------------------------------------------------

TEscritorTabela EscritorContaBancaria(const TDmArqs& modulo)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA");
    e.campos = LayoutContaBancaria();
    const bool inicial = modulo.TipoArq_ == TiposCarga::CargaInicial;
    definirConsulta(e, [inicial](TDmArqs& m, QVariantList& p) -> QString {
        QString janela;
        if (inicial) {
            // The accounts open on 1 January, as the branch file of this load.
            const QDate dia = primeiroDeJaneiro(m);
            p << dia << dia;
            janela = QStringLiteral("(A.DTLAN IS NULL OR CAST(A.DTLAN AS DATE) <= ?) "
                                    "AND (A.DATA_ENCERRA IS NULL OR A.DATA_ENCERRA >= ?)");
        } else {
            janela = condicaoMes(m, QStringLiteral("A.DTLAN"), p);
        }
        return populacaoContas(m,
                               QStringLiteral(", E.CGC, 'S' AS CB_CONTAUG, A.BALCO_TCE AS ECTCE_CODIGO, "
                                              "CAST(A.DTLAN AS DATE) AS DATA_ABERTURA"),
                               QStringLiteral(" INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA")
                                   + m.FiltraDB(QStringLiteral("E")),
                               janela)
               + QStringLiteral(" ORDER BY A.CONTA");
    });
    e.aoAbrir = [](TDmArqs& m) { carregarBancos(m, QStringLiteral("CONTA_BANCARIA")); };
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        m.VarCPFCNPJ = FormatarCnpjCpf(texto(m, "CGC"));
        if (EmBranco(m.VarCPFCNPJ))
            registrar(m, QStringLiteral("CONTA_BANCARIA.00001"),
                      QStringLiteral("CNPJ da Entidade não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"),
                      m.CdsGeral.RecNo());
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA.00002"), QStringLiteral("CONTA_BANCARIA.00003"),
                              QStringLiteral("CONTA_BANCARIA.00004"),
                              QStringLiteral(" (Conta: ") + c.contac + QStringLiteral(")"));
        const int r = saida.appendRow();
        escreverConta(m, saida, r, c);
        saida.setValue(r, 4, formatado(QStringLiteral("S"), texto(m, "CB_CONTAUG"), 1));
        saida.setValue(r, 5, formatado(QStringLiteral("S"), m.VarCPFCNPJ, 20));
        saida.setValue(r, 6, formatado(QStringLiteral("D"), texto(m, "DATA_ABERTURA"), 10));
        saida.setValue(r, 7, formatado(QStringLiteral("S"), texto(m, "ECTCE_CODIGO"), 11));
    };
    return e;
}

// ---- CONTA_BANCARIA_INATIVA --------------------------------------------------

// The accounts closed in the run's month (the closed-account file and its documents).
QString contasEncerradasNoMes(TDmArqs& m, QVariantList& p, const QString& colunas)
{
    return populacaoContas(m, colunas, QString(), condicaoMes(m, QStringLiteral("A.DATA_ENCERRA"), p))
           + QStringLiteral(" ORDER BY A.CONTA");
}

TEscritorTabela EscritorContaBancariaInativa(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_INATIVA");
    e.campos = LayoutContaBancariaInativa();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        return contasEncerradasNoMes(m, p, QStringLiteral(", A.DATA_ENCERRA"));
    });
    e.aoAbrir = [](TDmArqs& m) { carregarBancos(m, QStringLiteral("CONTA_BANCARIA_INATIVA")); };
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_INATIVA.00001"),
                              QStringLiteral("CONTA_BANCARIA_INATIVA.00002"), QStringLiteral("CONTA_BANCARIA_INATIVA.00003"));
        const int r = saida.appendRow();
        escreverConta(m, saida, r, c);
        saida.setValue(r, 4, formatado(QStringLiteral("D"), texto(m, "DATA_ENCERRA"), 10));
        saida.setValue(r, 5, formatado(QStringLiteral("S"), QStringLiteral("CONTA DESATIVADA"), 120));
        saida.setValue(r, 6, inteiro(QStringLiteral("1")));
    };
    return e;
}

// ---- CONTA_BANCARIA_REATIVADA ------------------------------------------------

TEscritorTabela EscritorContaBancariaReativada(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_REATIVADA");
    e.campos = LayoutContaBancariaReativada();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // One row per reactivation document of the month, each with its own key.
        return populacaoContas(m,
                               QStringLiteral(", D.PK_ZOVEV_DESCON_DOC, D.DT_INATIVACAO, D.DT_REATIVACAO, "
                                              "D.NOME_ARQDIGITAL_TCE, D.ID_FX_ARQUIVO"),
                               QStringLiteral(" INNER JOIN ZOVEV_DESCON_DOC D ON D.CONTA = A.CONTA")
                                   + m.FiltraDB(QStringLiteral("D")),
                               QStringLiteral("D.TIPODOC = 134 AND ")
                                   + condicaoMes(m, QStringLiteral("D.DT_REATIVACAO"), p))
               + QStringLiteral(" ORDER BY A.CONTA, D.DT_REATIVACAO, D.PK_ZOVEV_DESCON_DOC");
    });
    e.aoAbrir = [](TDmArqs& m) { carregarBancos(m, QStringLiteral("CONTA_BANCARIA_REATIVADA")); };
    limparAvisoServidor(e);
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_REATIVADA.00001"),
                              QStringLiteral("CONTA_BANCARIA_REATIVADA.00002"),
                              QStringLiteral("CONTA_BANCARIA_REATIVADA.00003"));
        const QString nome = texto(m, "NOME_ARQDIGITAL_TCE");
        const int r = saida.appendRow();
        escreverConta(m, saida, r, c);
        saida.setValue(r, 4, formatado(QStringLiteral("D"), texto(m, "DT_INATIVACAO"), 10));
        saida.setValue(r, 5, formatado(QStringLiteral("D"), texto(m, "DT_REATIVACAO"), 10));
        saida.setValue(r, 6, formatado(QStringLiteral("S"), nome, 23));
        const TDocumentoConta d{m.CdsGeral.Valor(QStringLiteral("PK_ZOVEV_DESCON_DOC")), nome,
                                m.CdsGeral.Valor(QStringLiteral("ID_FX_ARQUIVO"))};
        ExportarAnexo(m, anexoDocumento(d, nome, 23, QStringLiteral("CONTA_BANCARIA_REATIVADA.00004"), c.conta));
    };
    return e;
}

// ---- CONTA_BANCARIA_INAT_DOCUMENTO -------------------------------------------

// The documents of the closed accounts, read once per file: for each account
// and type, the first row registered (lowest key).
using TDocumentosConta = QHash<QString, TDocumentoConta>;

QString chaveDocumento(const QString& conta, int tipo)
{
    return conta + QLatin1Char('|') + QString::number(tipo);
}

TDocumentosConta lerDocumentosInativacao(TDmArqs& m)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT D.CONTA, D.TIPODOC, D.PK_ZOVEV_DESCON_DOC, D.NOME_ARQDIGITAL_TCE, D.ID_FX_ARQUIVO "
                       "FROM ZOVEV_DESCON_DOC D WHERE D.TIPODOC IN (131, 132, 133)")
        + m.FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_ZOVEV_DESCON_DOC"));
    TDocumentosConta documentos;
    for (const QVariantList& l : r.linhas) {
        const QString chave = chaveDocumento(TextoDoValor(l.value(0)), l.value(1).toInt());
        if (!documentos.contains(chave))
            documentos.insert(chave, {l.value(2), TextoDoValor(l.value(3)), l.value(4)});
    }
    return documentos;
}

TEscritorTabela EscritorContaBancariaInatDocumento(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO");
    e.campos = LayoutContaBancariaInatDocumento();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString { return contasEncerradasNoMes(m, p, QString()); });
    auto documentos = std::make_shared<TDocumentosConta>();
    e.aoAbrir = [documentos](TDmArqs& m) {
        carregarBancos(m, QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"));
        *documentos = lerDocumentosInativacao(m);
    };
    limparAvisoServidor(e);
    e.mapear = [documentos](TDmArqs& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00001"),
                              QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00002"),
                              QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00003"));
        const QString padrao = QStringLiteral("CCBCOID_") + m.Ano_ + m.Mes_ + QStringLiteral("_")
                               + ZerosAEsquerda(SomenteNumeros(c.conta).left(5), 5) + QStringLiteral(".PDF");
        static const int tipos[] = {131, 132, 133};
        for (int i = 0; i < 3; ++i) {
            const int r = saida.appendRow();
            escreverConta(m, saida, r, c);
            saida.setValue(r, 4, tipos[i]);
            m.VarArqPDF = padrao;
            if (!c.conta.isEmpty()) {
                const TDocumentoConta d = documentos->value(chaveDocumento(c.conta, tipos[i]));
                if (!d.nome.isEmpty())
                    m.VarArqPDF = d.nome;
                ExportarAnexo(m, anexoDocumento(d, m.VarArqPDF, 24,
                                                QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.0000%1").arg(4 + i),
                                                c.conta));
            }
            saida.setValue(r, 5, formatado(QStringLiteral("S"), m.VarArqPDF, 24));
        }
    };
    e.aoTerminar = [](TDmArqs& m) {
        InformarServidorArquivos(m, QStringLiteral("INAT_DOCUMENTO.00007"), QStringLiteral("INAT_DOCUMENTO"));
    };
    return e;
}

} // namespace

TAgenciaConta AgenciaContaBancaria(const QString& agencia, const QString& agenciaXml, const QString& contac,
                                   const QString& zeroAEsquerda)
{
    if (zeroAEsquerda == QLatin1String("S")) {
        const QString n = ZerosAEsquerdaAlfanumerico(contac, 16);
        return {ZerosAEsquerdaAlfanumerico(agencia, 10), n.mid(1, 14) + QLatin1Char('-') + n.mid(15, 1)};
    }
    return {(agenciaXml.isEmpty() ? agencia : agenciaXml).left(10), contac.left(16)};
}

const QList<PacketField>& LayoutAgencia()
{
    static const QList<PacketField> campos = {{QStringLiteral("BCO_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("AGN_Codigo"), PacketFieldType::String, 10},
                                              {QStringLiteral("AGN_Nome"), PacketFieldType::String, 50}};
    return campos;
}

const QList<PacketField>& LayoutContaBancaria()
{
    static const QList<PacketField> campos = camposConta()
                                             + QList<PacketField>{
                                                 {QStringLiteral("CB_ContaUG"), PacketFieldType::String, 1},
                                                 {QStringLiteral("CG_Identificacao"), PacketFieldType::String, 20},
                                                 {QStringLiteral("CCBCO_DataAbertura"), PacketFieldType::String, 10},
                                                 {QStringLiteral("ECTCE_Codigo"), PacketFieldType::String, 11}};
    return campos;
}

const QList<PacketField>& LayoutContaBancariaInativa()
{
    static const QList<PacketField> campos =
        camposConta()
        + QList<PacketField>{{QStringLiteral("CCBCOI_DataInativacao"), PacketFieldType::String, 10},
                             {QStringLiteral("CCBCOI_MotivoInativacao"), PacketFieldType::String, 120},
                             {QStringLiteral("MENC_Codigo"), PacketFieldType::Integer}};
    return campos;
}

const QList<PacketField>& LayoutContaBancariaReativada()
{
    static const QList<PacketField> campos =
        camposConta()
        + QList<PacketField>{{QStringLiteral("CCBCOI_DataInativacao"), PacketFieldType::String, 10},
                             {QStringLiteral("CCBCOR_DataReativacao"), PacketFieldType::String, 10},
                             {QStringLiteral("CCBCOR_NomeArqPDF"), PacketFieldType::String, 23}};
    return campos;
}

const QList<PacketField>& LayoutContaBancariaInatDocumento()
{
    static const QList<PacketField> campos =
        camposConta()
        + QList<PacketField>{{QStringLiteral("TDD_Codigo"), PacketFieldType::Integer},
                             {QStringLiteral("CCBCOID_NomeArqPDF"), PacketFieldType::String, 24}};
    return campos;
}

const QList<PacketField>& LayoutConciliacaoBancaria()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("CNBCO_Sequencial"), PacketFieldType::Integer},
        {QStringLiteral("CNBCO_Data"), PacketFieldType::String, 10},
        {QStringLiteral("CNBCO_TipoOcorrencia"), PacketFieldType::String, 1},
        {QStringLiteral("BCO_Codigo"), PacketFieldType::String, 3},
        {QStringLiteral("AGN_Codigo"), PacketFieldType::String, 10},
        {QStringLiteral("CCBCO_Numero"), PacketFieldType::String, 16},
        {QStringLiteral("CCBCO_Tipo"), PacketFieldType::String, 1},
        {QStringLiteral("CNBCO_Descricao"), PacketFieldType::String, 50},
        {QStringLiteral("CNBCO_TipoDocumento"), PacketFieldType::String, 1},
        {QStringLiteral("CNBCO_NumeroDocumento"), PacketFieldType::String, 20},
        {QStringLiteral("CNBCO_Valor"), PacketFieldType::String, 17},
        {QStringLiteral("CNBCO_NomeArqPDFExtrato"), PacketFieldType::String, 22},
        {QStringLiteral("CNBCO_NomeArqPDFConciliacao"), PacketFieldType::String, 22}};
    return campos;
}

void RegistrarEscritoresBancos(TRegistroEscritores& registro, int ano)
{
    registro.Registrar(ano, QStringLiteral("AGENCIA"), [](TDmArqs& m) { GerarArquivoTabela(m, EscritorAgencia(m)); });
    registro.Registrar(ano, QStringLiteral("CONTA_BANCARIA"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorContaBancaria(m)); });
    registro.Registrar(ano, QStringLiteral("CONTA_BANCARIA_INATIVA"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorContaBancariaInativa(m)); });
    registro.Registrar(ano, QStringLiteral("CONTA_BANCARIA_REATIVADA"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorContaBancariaReativada(m)); });
    registro.Registrar(ano, QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorContaBancariaInatDocumento(m)); });
}
