#include "annexes/udmanexos.h"

#include "annexes/layoutanexo.h"
#include "annexes/membrosdigitacao.h"
#include "annexes/udmrelatorios.h"
#include "app/classecadcli.h"
#include "app/dataset/cadeias.h"
#include "app/ordemcriacao.h"
#include "app/shared/funcoes.h"
#include "components/everror.h"
#include "platform/fb/error.h"

#include <exception>

using orvek::anexos::ColunaAnexo;
using orvek::anexos::ContextoAnexos;
using orvek::anexos::NomesAnexo;
using orvek::app::TClientDataSet;
using orvek::relatorio::TRelatorio;

namespace {

const char* const kMesExtenso[] = {"Janeiro", "Fevereiro", "Marco",    "Abril",    "Maio",     "Junho",    "Julho",
                                   "Agosto",  "Setembro",  "Outubro",  "Novembro", "Dezembro", "Dec.Terc."};

const NomesAnexo kNomesXX{QStringLiteral("XX"), 20};

orvek::relatorio::LayoutRelatorio layoutAnexoXX()
{
    const Qt::Alignment esq = Qt::AlignLeft;
    const Qt::Alignment dir = Qt::AlignRight;
    const Qt::Alignment cen = Qt::AlignHCenter;
    const QString data = QStringLiteral("dd/mm/yyyy");
    return orvek::anexos::LayoutAnexo(
        kNomesXX, {QStringLiteral("Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios")},
        {
            ColunaAnexo{QStringLiteral("Nº Convênio"), QStringLiteral("NUMCONV"), 22, QStringLiteral("#000000"), cen, false},
            ColunaAnexo{QStringLiteral("Data"), QStringLiteral("DATA"), 18, data, cen, false},
            ColunaAnexo{QStringLiteral("Convenente"), QStringLiteral("CONVENENTE"), 40, {}, esq, true},
            ColunaAnexo{QStringLiteral("Concedente"), QStringLiteral("CONCEDENTE"), 40, {}, esq, true},
            ColunaAnexo{QStringLiteral("Objeto"), QStringLiteral("OBJETO"), 70, {}, esq, true},
            ColunaAnexo{QStringLiteral("Área de Aplicação"), QStringLiteral("AREA"), 30, {}, esq, true},
            ColunaAnexo{QStringLiteral("Valor Total R$"), QStringLiteral("VALOR"), 24, QStringLiteral("#,0.00;-#,0.00"), dir,
                        false},
            ColunaAnexo{QStringLiteral("Dt. Vigência"), QStringLiteral("VIGENCIA"), 18, data, cen, false},
            ColunaAnexo{QStringLiteral("Prazo Prestação\nDadire"), QStringLiteral("PRAZO"), 22.3, {}, esq, true},
        },
        QStringLiteral("anexoXX"));
}

} // namespace

namespace orvek::anexos {

ContextoAnexos ContextoDoTDM(TdmRelatorios* relatorios)
{
    using app::DM;
    ContextoAnexos c;
    c.conexao = &DM->Conexao;
    c.filtraDB = [](const QString& alias, const QString& conectivo) -> QString {
        return DM && DM->CadCli() ? DM->CadCli()->FiltraDB(alias, conectivo) : QString();
    };
    c.exercicio = [] {
        TClientDataSet& cliente = DM->Cadeias().cds(QStringLiteral("CdsCliente"));
        cliente.close();
        cliente.open();
        return cliente.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
    };
    c.retornaEntidade = [](int entidade) {
        DM->Retorna_Entidade(entidade);
        return DM->Cabecalho();
    };
    c.assinatura = &DM->CdsAssinatura;
    c.relatorios = relatorios;
    return c;
}

} // namespace orvek::anexos

struct TdmAnexos::Moldura
{
    TRelatorio* relatorio = nullptr;
    NomesAnexo nomes;
    bool envolveErros = true;
    // The member's own query (steps of the entity and partition conditions): month number, year
    // and entity (0 = all).
    std::function<void(int mes, int ano, int entidade)> consulta;
};

struct TdmAnexos::CadeiaDigitacao
{
    explicit CadeiaDigitacao(orvek::app::TFDConnection* conn, const QString& nome) : query(conn), cds(nome) {}
    orvek::app::TFDQuery query;
    TClientDataSet cds;
};

TdmAnexos::TdmAnexos(ContextoAnexos contexto, QObject* parent)
    : QObject(parent), m_ctx(std::move(contexto)), m_qrAnexoXX(m_ctx.conexao)
{
    setObjectName(QStringLiteral("dmAnexos"));
    m_cdsAnexoXX.setProvider(&m_qrAnexoXX);
    m_relAnexoXX = std::make_unique<TRelatorio>(QStringLiteral("RelAnexoXX"), layoutAnexoXX());
    m_relAnexoXX->definePipeline(QStringLiteral("anexoXX"), &m_cdsAnexoXX);
    m_relAnexoXX->definePipeline(QString::fromLatin1(orvek::anexos::kPipelineCabecalho), &m_cabecalho);
    m_relAnexoXX->definePipeline(QString::fromLatin1(orvek::anexos::kPipelineAssinatura), m_ctx.assinatura);
}

TdmAnexos::~TdmAnexos() = default;

TClientDataSet& TdmAnexos::CdsDigitacao(const QString& romano)
{
    auto it = m_digitacao.find(romano);
    if (it != m_digitacao.end())
        return it->second->cds;
    const orvek::anexos::MembroDigitacao* m = orvek::anexos::MembroDigitacaoDe(romano);
    if (!m)
        throw EEvError(QStringLiteral("O Anexo ") + romano + QStringLiteral(" não tem digitação."));
    auto c = std::make_unique<CadeiaDigitacao>(m_ctx.conexao, QStringLiteral("Cds") + romano);
    c->query.setSQL(m->sql());
    orvek::app::ProviderOptions o;
    o.updateTable = m->tabela;
    o.updateMode = orvek::app::UpdateMode::WhereKeyOnly;
    c->cds.setProvider(&c->query, o);
    TClientDataSet& cds = c->cds;
    m_digitacao.emplace(romano, std::move(c));
    return cds;
}

QString TdmAnexos::MesExtenso(const QString& Mes)
{
    bool ok = false;
    const int m = Mes.trimmed().toInt(&ok);
    return ok && m >= 1 && m <= 13 ? QString::fromLatin1(kMesExtenso[m - 1]) : QString();
}

void TdmAnexos::imprime(const Moldura& m, const QString& MesAtual, const QString& Entidade)
{
    TRelatorio& rel = *m.relatorio;
    auto corpo = [&] {
        if (m_ctx.relatorios)
            m_ctx.relatorios->CarregarLayoutPadrao(QStringLiteral("FrmAnexos"), rel);
        orvek::relatorio::LayoutRelatorio& l = rel.layout();
        // a stored layout without one of the regions prints without that block
        l.defineVisivel(m.nomes.regiao("ESQ"), MostraAssinaturaESQ);
        l.defineVisivel(m.nomes.regiao("CEN"), MostraAssinaturaCEN);
        l.defineVisivel(m.nomes.regiao("DIR"), MostraAssinaturaDIR);

        const QString Y = m_ctx.exercicio ? m_ctx.exercicio() : QString();
        bool okMes = false;
        const int mes = MesAtual.trimmed().toInt(&okMes);
        if (!okMes || mes < 1 || mes > 12)
            throw EEvError(QStringLiteral("Mês inválido: \"%1\".").arg(MesAtual));
        const QString MM = QString::number(mes).rightJustified(2, u'0');
        bool okAno = false;
        const int ano = Y.toInt(&okAno);
        if (!okAno)
            throw EEvError(QStringLiteral("Exercício inválido: \"%1\".").arg(Y));
        bool okEnt = false;
        const int entidade = Entidade.trimmed().isEmpty() ? 0 : Entidade.trimmed().toInt(&okEnt);
        if (!Entidade.trimmed().isEmpty() && (!okEnt || entidade < 0))
            throw EEvError(QStringLiteral("Entidade inválida: \"%1\".").arg(Entidade));

        if (orvek::relatorio::Elemento* e = l.elemento(m.nomes.mesAno()))
            e->texto = QStringLiteral("Mês/Ano: ") + MM + u'/' + Y;

        const bool ultimoDia = m_ctx.imprimirUltimoDia && m_ctx.imprimirUltimoDia();
        l.defineVisivel(m.nomes.dataHoje(), !ultimoDia);
        l.defineVisivel(m.nomes.ultimoDia(), ultimoDia);
        if (ultimoDia) {
            viDia = DiasDoMes(QStringLiteral("01/") + MM + u'/' + Y);
            if (orvek::relatorio::Elemento* e = l.elemento(m.nomes.ultimoDia()))
                e->texto = DataPorExtenso(QString::number(viDia) + u'/' + MM + u'/' + Y);
        }

        m.consulta(mes, ano, entidade);

        const orvek::app::CabecalhoEntidade c =
            m_ctx.retornaEntidade ? m_ctx.retornaEntidade(entidade) : orvek::app::CabecalhoEntidade{};
        auto texto = [](const char* nome) {
            orvek::app::DsField f;
            f.name = QString::fromLatin1(nome);
            f.type = fb::SqlType::VarChar;
            f.size = 255;
            return f;
        };
        m_cabecalho.close();
        m_cabecalho.createDataSet({texto("NOME_ENTIDADE"), texto("ENDERECO_ENTIDADE"), texto("CNPJ_ENTIDADE")});
        m_cabecalho.append();
        m_cabecalho.setValue(QStringLiteral("NOME_ENTIDADE"), fb::Value(c.NOME_ENTIDADE));
        m_cabecalho.setValue(QStringLiteral("ENDERECO_ENTIDADE"), fb::Value(c.ENDERECO_ENTIDADE));
        m_cabecalho.setValue(QStringLiteral("CNPJ_ENTIDADE"), fb::Value(c.CNPJ_ENTIDADE));
        m_cabecalho.post();

        rel.relogio = m_ctx.agora;
        rel.prepara();
        if (m_ctx.visualizar)
            m_ctx.visualizar(rel);
    };
    if (!m.envolveErros) {
        corpo();
        return;
    }
    const QString prefixo = QStringLiteral("Ocorreu um erro durante a impressão do Anexo ") + m.nomes.romano
        + QStringLiteral(".\rErro: ");
    try {
        corpo();
    } catch (const EEvError& e) {
        throw EEvError(prefixo + e.message());
    } catch (const fb::Error& e) {
        throw EEvError(prefixo + e.message());
    } catch (const std::exception& e) {
        throw EEvError(prefixo + QString::fromUtf8(e.what()));
    }
}

void TdmAnexos::ImprimirAnexoXX(const QString& MesAtual, const QString& Entidade)
{
    Moldura m;
    m.relatorio = m_relAnexoXX.get();
    m.nomes = kNomesXX;
    m.consulta = [this](int mes, int ano, int entidade) {
        QString sql = QStringLiteral(
            "SELECT A.NUMCONV, A.DATA, C.NOME AS CONVENENTE, B.NOME AS CONCEDENTE, A.ESPECIF AS OBJETO, "
            "A.NOME AS AREA, A.VALOR, A.DATA AS VIGENCIA, SUBSTRING(A.TIPOPRES FROM 5 FOR 20) AS PRAZO "
            "FROM CADCONV A "
            "LEFT JOIN DESFOR B ON B.PK_DESFOR = A.FK_CODIF_CONC "
            "LEFT JOIN DESFOR C ON C.PK_DESFOR = A.FK_CODIF "
            "WHERE EXTRACT(MONTH FROM A.DATA) = :MES AND EXTRACT(YEAR FROM A.DATA) = :ANO");
        if (entidade != 0)
            sql += QStringLiteral(" AND A.EMPRESA = :EMPRESA");
        if (m_ctx.filtraDB)
            sql += m_ctx.filtraDB(QStringLiteral("A"), QStringLiteral("AND"));
        sql += QStringLiteral(" ORDER BY A.DATA, A.NUMCONV");
        m_cdsAnexoXX.close();
        m_cdsAnexoXX.setCommandText(sql);
        m_cdsAnexoXX.setParam(QStringLiteral("MES"), fb::Value(mes));
        m_cdsAnexoXX.setParam(QStringLiteral("ANO"), fb::Value(ano));
        m_cdsAnexoXX.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
        m_cdsAnexoXX.open();
    };
    imprime(m, MesAtual, Entidade);
}

void RegistraModulosAnexos(std::function<void(TRelatorio&)> visualizar)
{
    using orvek::app::OrdemCriacao;
    // Both modules live until the program ends; the creation order owns them.
    OrdemCriacao::instancia().registra(QStringLiteral("TdmRelatorios"),
                                       [] { return new TdmRelatorios(&orvek::app::DM->Conexao); });
    OrdemCriacao::instancia().registra(QStringLiteral("TdmAnexos"), [visualizar] {
        auto* relatorios = qobject_cast<TdmRelatorios*>(OrdemCriacao::instancia().objeto(QStringLiteral("TdmRelatorios")));
        ContextoAnexos c = orvek::anexos::ContextoDoTDM(relatorios);
        c.visualizar = visualizar;
        return new TdmAnexos(std::move(c));
    });
}
