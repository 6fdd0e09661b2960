#include "app/settings/configgeral.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"

#include <QFileInfo>

namespace orvek::app {

namespace {

constexpr char16_t kCampoLocalAplic[] = u"LOCAL_APLIC";

QString mes2(const QDate& d)
{
    return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

ContextoConfiguracoes ResolveContexto(ContextoConfiguracoes c)
{
    if (!c.conexao || !c.cadCli) {
        if (!DM)
            throw ErroBancoDados(
                QStringLiteral("O módulo de dados principal não está aberto: as configurações não podem ser lidas."));
        if (!c.conexao)
            c.conexao = &DM->Conexao;
        if (!c.cadCli)
            c.cadCli = DM->CadCli();
    }
    if (c.pastaExecutavel.isEmpty())
        c.pastaExecutavel = pastas::ambiente().pastaExecutavel;
    if (c.arquivoIni.isEmpty())
        c.arquivoIni
            = pastas::arquivoNaPasta(pastas::RetornaDiretorio(QStringLiteral("D")), QString::fromUtf16(kArquivoTCEMTPARAM));
    return c;
}

QString LeLocalAplic(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return QString();
    const DataPacket p = loadPacketFile(arquivo);
    if (p.rowCount() == 0 || p.fieldIndex(QString::fromUtf16(kCampoLocalAplic)) < 0)
        return QString();
    return p.value(0, QString::fromUtf16(kCampoLocalAplic)).toString();
}

void GravaLocalAplic(const QString& arquivo, const QString& pasta)
{
    DataPacket p({{QString::fromUtf16(kCampoLocalAplic), PacketFieldType::String, 255}});
    const int r = p.appendRow();
    p.setValue(r, 0, pasta);
    // written beside the old file and renamed over it: a failure keeps the old folder
    savePacketFile(p, arquivo, PacketForm::Utf8);
}

QString CompletaPastaAplic(const QString& pasta)
{
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))
        return pasta;
    return pasta + (pasta.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\'));
}

const QStringList& TabelasContadores()
{
    static const QStringList t = {
        QStringLiteral("Contrato.xml"),
        QStringLiteral("Publicacao_Contrato.xml"),
        QStringLiteral("Contrato_Fiscal.xml"),
        QStringLiteral("Contrato_Acompanhamento.xml"),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML"),
    };
    return t;
}

const std::array<GrupoOpcao, 6>& GruposOpcoes()
{
    static const std::array<GrupoOpcao, 6> g = {{
        {"ZOVEV_NIVELDETALHA", {"M", "E"}},
        {"ZOVEV_CONTRATO", {"P", "D"}},
        {"ZOVEV_NUMLIC", {"S", "M"}},
        {"ZOVEV_COM_REGISTRO", {"N", "S"}},
        {"ZOVEV_COM_ASSINATURA", {"N", "S"}},
        {"ZOVEV_VERIFICA_RECEITA_DESPESA", {"N", "S"}},
    }};
    return g;
}

// --- counters ------------------------------------------------------------------------------

SequenciasGerencia::SequenciasGerencia(TFDConnection& conexao, TCadCli* cadCli) : m_conexao(conexao), m_cadCli(cadCli) {}

fb::Value SequenciasGerencia::valorParticao() const
{
    const int db = m_cadCli ? m_cadCli->DB() : -1;
    return db < 0 ? fb::Value() : fb::Value(db);
}

QString SequenciasGerencia::particao(QList<fb::Value>& binds, const QString& alias) const
{
    const fb::Value db = valorParticao();
    if (db.isNull())
        return QString();
    binds << db;
    return QStringLiteral(" AND ") + (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QStringLiteral("DB = ?");
}

std::optional<QString> SequenciasGerencia::contador(const QString& tabela, const QString& ano)
{
    QList<fb::Value> binds{fb::Value(1), fb::Value(ano), fb::Value(tabela)};
    const QString sql
        = QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND TABELA = ?") + particao(binds);
    return m_conexao.emTrabalho([&](fb::Transaction& tr) {
        fb::Statement st(tr, sql);
        for (int i = 0; i < binds.size(); ++i)
            st.bind(i, binds.at(i));
        st.execute();
        std::optional<QString> r;
        if (st.fetch())
            r = st.value(0).toStringOrEmpty().trimmed();
        st.close();
        return r;
    });
}

void SequenciasGerencia::gravaContador(const QString& tabela, const QString& ano, qint64 valor)
{
    QList<fb::Value> binds{fb::Value(ano), fb::Value(tabela)};
    const QString existe
        = QStringLiteral("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE ANO = ? AND TABELA = ?") + particao(binds);
    m_conexao.emTrabalho([&](fb::Transaction& tr) {
        if (tr.queryValue(existe, binds).toInt64() == 0) {
            const fb::Value db = valorParticao();
            if (db.isNull())
                tr.execute(QStringLiteral(
                               "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, ?, ?, '01', '0')"),
                           {fb::Value(ano), fb::Value(tabela)});
            else
                tr.execute(
                    QStringLiteral(
                        "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (?, 1, ?, ?, '01', '0')"),
                    {db, fb::Value(ano), fb::Value(tabela)});
        }
        QList<fb::Value> b{fb::Value(QString::number(valor)), fb::Value(tabela), fb::Value(ano)};
        tr.execute(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = 1 AND TABELA = ? AND ANO = ?")
                       + particao(b),
                   b);
    });
    m_conexao.touch();
}

void SequenciasGerencia::removeContador(const QString& tabela, const QString& ano)
{
    QList<fb::Value> b{fb::Value(tabela), fb::Value(ano)};
    m_conexao.emTrabalho([&](fb::Transaction& tr) {
        tr.execute(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE IDPESSOA = 1 AND TABELA = ? AND ANO = ?") + particao(b),
                   b);
    });
    m_conexao.touch();
}

std::optional<SequenciasGerencia::Documento> SequenciasGerencia::documentoAnterior(const QDate& data)
{
    if (!data.isValid())
        return std::nullopt;
    QList<fb::Value> binds{fb::Value(QString::fromUtf16(kTabelaDocumentoLicitacao))};
    const QString sql
        = QStringLiteral("SELECT IDPESSOA, MES, ANO, ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = ?") + particao(binds);
    std::optional<Documento> melhor;
    m_conexao.emTrabalho([&](fb::Transaction& tr) {
        fb::Statement st(tr, sql);
        for (int i = 0; i < binds.size(); ++i)
            st.bind(i, binds.at(i));
        st.execute();
        while (st.fetch()) {
            // a row whose day, month or year is no date is no counter of a day
            bool okD = false, okM = false, okA = false;
            const int dia = st.value(0).toStringOrEmpty().trimmed().toInt(&okD);
            const int mes = st.value(1).toStringOrEmpty().trimmed().toInt(&okM);
            const int ano = st.value(2).toStringOrEmpty().trimmed().toInt(&okA);
            const QDate d(ano, mes, dia);
            if (!okD || !okM || !okA || !d.isValid() || d >= data)
                continue;
            if (!melhor || d > melhor->data)
                melhor = Documento{d, st.value(3).toStringOrEmpty().trimmed()};
        }
        st.close();
    });
    return melhor;
}

QDate SequenciasGerencia::gravaDocumento(const QDate& data, const QString& sequencia)
{
    const auto anterior = documentoAnterior(data);
    const QDate k = anterior ? anterior->data : data.addDays(-1);
    const ResultadoGravacao r = Grava(
        m_conexao, {}, {.antes = [&](fb::Transaction& tr) {
            const QString tabela = QString::fromUtf16(kTabelaDocumentoLicitacao);
            QList<fb::Value> b{fb::Value(k.day()), fb::Value(QString::number(k.year())), fb::Value(mes2(k)),
                               fb::Value(tabela)};
            tr.execute(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND MES = ? AND TABELA = ?")
                           + particao(b),
                       b);
            const QString seq = sequencia.trimmed().left(5).trimmed();
            const fb::Value db = valorParticao();
            if (db.isNull())
                tr.execute(
                    QStringLiteral("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (?, ?, ?, ?, ?)"),
                    {fb::Value(k.day()), fb::Value(QString::number(k.year())), fb::Value(tabela), fb::Value(mes2(k)),
                     fb::Value(seq)});
            else
                tr.execute(QStringLiteral(
                               "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (?, ?, ?, ?, ?, ?)"),
                           {db, fb::Value(k.day()), fb::Value(QString::number(k.year())), fb::Value(tabela),
                            fb::Value(mes2(k)), fb::Value(seq)});
            return true;
        }});
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    m_conexao.touch();
    return k;
}

// --- the screen's stores -------------------------------------------------------------------

ConfiguracoesGerais::ConfiguracoesGerais(const ContextoConfiguracoes& contexto)
    : m_ctx(contexto), m_query(contexto.conexao), m_cds(QStringLiteral("CdsCliente")),
      m_seq(*contexto.conexao, contexto.cadCli)
{
    // the partition's client row only: another partition's options are not this session's
    const int db = m_ctx.cadCli ? m_ctx.cadCli->DB() : -1;
    if (db >= 0) {
        m_query.setSQL(QStringLiteral("SELECT * FROM CADCLI WHERE DB = :DB_PARTICAO"));
        m_cds.setParam(QStringLiteral("DB_PARTICAO"), fb::Value(db));
    } else {
        m_query.setSQL(QStringLiteral("SELECT * FROM CADCLI"));
    }
    m_cds.setProvider(&m_query);
}

ConfiguracoesGerais::~ConfiguracoesGerais() = default;

QString ConfiguracoesGerais::arquivoParametros() const
{
    return pastas::arquivoNaPasta(m_ctx.pastaExecutavel, QString::fromUtf16(kArquivoParametrosAplic));
}

QString ConfiguracoesGerais::exercicio() const
{
    if (m_cds.active() && !m_cds.isEmpty() && m_cds.fieldIndex(QStringLiteral("MEXER")) >= 0)
        return m_cds.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
    return m_ctx.cadCli ? m_ctx.cadCli->Exercicio() : QString();
}

QString ConfiguracoesGerais::dataTempestivo() const
{
    return ini::readIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATATEMPESTIVO"));
}

OpcoesGerais ConfiguracoesGerais::carrega()
{
    OpcoesGerais o;
    o.localAplic = LeLocalAplic(arquivoParametros());

    m_cds.close();
    m_cds.open();
    const bool temLinha = !m_cds.isEmpty();
    auto texto = [&](const char* coluna) {
        const QString c = QLatin1String(coluna);
        return temLinha && m_cds.fieldIndex(c) >= 0 ? m_cds.value(c).toStringOrEmpty().trimmed() : QString();
    };
    const auto& grupos = GruposOpcoes();
    for (size_t i = 0; i < grupos.size(); ++i) {
        const QString v = texto(grupos[i].coluna);
        o.grupos[i] = v == QLatin1String(grupos[i].valores[0]) ? 0 : v == QLatin1String(grupos[i].valores[1]) ? 1 : -1;
    }
    o.anoInscricao = texto("ZOVEV_ANOINSCRICAO");

    o.dataMovFinal = ini::readIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATAMOVDIARIO"),
                                        QStringLiteral("INICIAL"))
                     == QLatin1String("FINAL");

    const QString ano = exercicio();
    for (int i = 0; i < TabelasContadores().size(); ++i) {
        const auto v = m_seq.contador(TabelasContadores().at(i), ano);
        o.contadores[i] = {v.has_value(), v.value_or(QString())};
    }

    bool ok = false;
    const int mes = texto("ZOVEV_REMANEJAMENTO").toInt(&ok);
    if (ok && mes >= 1 && mes <= 12)
        o.remanejamento = mes;
    return o;
}

bool ConfiguracoesGerais::gravaCliente(const QString& coluna, const fb::Value& valor)
{
    try {
        if (!m_cds.active())
            m_cds.open();
        if (m_cds.isEmpty())
            throw ErroBancoDados(QStringLiteral("Não foi encontrado o registro de parâmetros do cliente (CADCLI) desta base."));
        m_cds.setValue(coluna, valor);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }
    int erros = 0;
    if (!SalvaRegistro(m_cds, *m_ctx.conexao, {.familia = FamiliaMensagens::SomenteFalha}, &erros)) {
        vErroApply = erros;
        return false;
    }
    vErroApply = 0;
    return true;
}

bool ConfiguracoesGerais::confirma(OpcoesGerais& o)
{
    // 1. the court program's folder
    o.localAplic = CompletaPastaAplic(o.localAplic);
    try {
        GravaLocalAplic(arquivoParametros(), o.localAplic);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }

    // 2. the client row, one option at a time
    const auto& g = GruposOpcoes();
    auto grupo = [&](size_t i) {
        if (o.grupos[i] < 0 || o.grupos[i] > 1)
            return true; // no choice: the column keeps its value
        return gravaCliente(QLatin1String(g[i].coluna), fb::Value(QString::fromLatin1(g[i].valores[o.grupos[i]])));
    };
    if (!grupo(0) || !grupo(1) || !gravaCliente(QStringLiteral("ZOVEV_CONTA"), fb::Value(QStringLiteral("C"))) || !grupo(2)
        || !grupo(3) || !grupo(4) || !grupo(5)
        || !gravaCliente(QStringLiteral("ZOVEV_ANOINSCRICAO"),
                         o.anoInscricao.isEmpty() ? fb::Value() : fb::Value(o.anoInscricao)))
        return false;

    // 3. the journal date of the initial load
    QString erro;
    if (!ini::writeIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATAMOVDIARIO"),
                             o.dataMovFinal ? QStringLiteral("FINAL") : QStringLiteral("INICIAL"), &erro)) {
        MostraCaixa(QStringLiteral("Não foi possível gravar o arquivo \"%1\".\r\r%2").arg(m_ctx.arquivoIni, erro),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }

    // 4. the counters of the exercise
    const QString ano = exercicio();
    for (int i = 0; i < TabelasContadores().size(); ++i) {
        const QString& tabela = TabelasContadores().at(i);
        try {
            if (o.contadores[i].ativo) {
                const QString t = o.contadores[i].valor.trimmed();
                bool ok = t.isEmpty();
                const qint64 v = ok ? 0 : t.toLongLong(&ok);
                if (!ok || v < 0)
                    throw ErroConversao(QStringLiteral("'%1' não é um número válido para a sequência de %2.").arg(t, tabela));
                m_seq.gravaContador(tabela, ano, v);
            } else {
                m_seq.removeContador(tabela, ano);
            }
        } catch (...) {
            TrataExcecao(std::current_exception());
            return false;
        }
    }

    // 5. the last month of the stored reallocations
    if (!gravaCliente(QStringLiteral("ZOVEV_REMANEJAMENTO"), o.remanejamento ? fb::Value(*o.remanejamento) : fb::Value()))
        return false;

    MensagemOK(QStringLiteral("Alteração efetuada com Sucesso!!!"), MsgTipo::Personalizado);
    return true;
}

bool ConfiguracoesGerais::atualizaSequencia(const QDate& data, const QString& sequencia)
{
    if (!data.isValid())
        return false;
    try {
        m_seq.gravaDocumento(data, sequencia.trimmed().isEmpty() ? QStringLiteral("0") : sequencia);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }
    QString erro;
    if (!ini::writeIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATATEMPESTIVO"),
                             data.toString(QStringLiteral("dd/MM/yyyy")), &erro)) {
        MostraCaixa(QStringLiteral("Não foi possível gravar o arquivo \"%1\".\r\r%2").arg(m_ctx.arquivoIni, erro),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    MensagemOK(QStringLiteral("Alteração da sequência do mês de referência efetuada com sucesso!"), MsgTipo::Personalizado);
    return true;
}

} // namespace orvek::app
