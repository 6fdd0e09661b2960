// The bidding plans behind the run's bids, their situations and documents, each
// record with its PDF put beside the file. A plan is reported once however many
// of the run's bids it is tied to.
#include "generation/escritores/licitacao.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"

using namespace licitacao;

namespace {

const QList<TAchadoEscritor>& Achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("PROC_LICT_PLANEJAMENTO"), QStringLiteral("Descrição do Objeto"), QStringLiteral("A"),
         QStringLiteral("Descrever o Objeto do planejamento do processo licitatório (min. 10 caracteres)")},
    };
    return tabela;
}

// The plans tied to the run's bids (alias B) through their links (P); `tabela`
// (alias A) is the plan or one of its situations, joined by the plan's key.
QString planosDaRodada(const TContextoRodada& rod, QVariantList& p, const QString& tabela)
{
    return QStringLiteral(" FROM CADLIC B "
                          "INNER JOIN ZOVEV_PROC_LICIT_PLAN_CADLIC P ON P.EMPRESA = B.EMPRESA AND P.NUMLIC = B.NUMLIC "
                          "AND P.DB IS NOT DISTINCT FROM B.DB "
                          "INNER JOIN ")
           + tabela
           + QStringLiteral(" A ON A.EMPRESA = P.EMPRESA AND A.NUMERO = P.NUMERO AND A.ANO = P.ANO "
                            "AND A.MODALIDADE = P.MODALIDADE AND A.DTPUBLIC = P.DTPUBLIC AND A.SITUACAO = P.SITUACAO "
                            "AND A.DB IS NOT DISTINCT FROM P.DB WHERE ")
           + CondicaoLicitacoesDaRodada(rod, QStringLiteral("B"), p);
}

// The plan's number: its number ("0" when none) left-filled to 11 (to 9 with
// `noveDigitos`), "/", its year.
QString numeroPlano(const TServicosEscrita& m, bool noveDigitos)
{
    const QString numero = texto(m, "NUMERO").trimmed();
    return ZerosAEsquerda(numero.isEmpty() ? QStringLiteral("0") : numero, noveDigitos ? 9 : 11) + QLatin1Char('/')
           + texto(m, "ANO");
}

// The plan's modality, "0" when empty unless it is written as stored.
QString modalidadePlano(const TServicosEscrita& m, bool comoGravada)
{
    const QString modalidade = texto(m, "MODALIDADE").trimmed();
    return formatado(QStringLiteral("S"), modalidade.isEmpty() && !comoGravada ? QStringLiteral("0") : modalidade, 2);
}

// The columns that identify a plan within its partition; a situation adds its date and phase,
// a document its type and number. The rows are found again by them: their surrogate keys'
// names pass the engine's 31 characters, so each database cuts them its own way.
const QStringList ChavePlano
    = {QStringLiteral("DB"),         QStringLiteral("EMPRESA"),  QStringLiteral("NUMERO"),  QStringLiteral("ANO"),
       QStringLiteral("MODALIDADE"), QStringLiteral("DTPUBLIC"), QStringLiteral("SITUACAO")};
const QStringList ChaveSituacao = ChavePlano + QStringList{QStringLiteral("DTPUBLICSIT"), QStringLiteral("SITUACAOFASE")};
const QStringList ChaveDocumento
    = ChaveSituacao + QStringList{QStringLiteral("TIPODOCUMENTO"), QStringLiteral("NRODOCUMENTO")};

// The record's PDF: from the file service when the run uses it and the row has a
// file there (`servico`), else the BLOB of the row found by its key columns `chave`.
void exportar(TServicosEscrita& m, const QString& tag, const QString& tabela, const QStringList& chave, int tamanho,
              bool servico, bool noveDigitos)
{
    const QString numero = numeroPlano(m, noveDigitos);
    TAnexo anexo;
    anexo.nomeArquivo = texto(m, "NOMEARQ").trimmed();
    anexo.tamanhoMaximo = tamanho;
    anexo.tabela = tabela;
    anexo.condicaoChave = CondicaoChaveNatural(m, chave, anexo.chave);
    if (servico)
        anexo.idArquivo = m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"));
    anexo.codigoErro = tag + QStringLiteral(".00001");
    anexo.titulo = tag;
    anexo.textoSemArquivo = QStringLiteral("API. Não retornou o pdf da licitação n.º ") + numero;
    anexo.sufixo = QStringLiteral(" Licitação n.º ") + numero;
    ExportarAnexo(m, anexo);
}

// The plan key columns every file writes first.
void chavePlano(TServicosEscrita& m, DataPacket& saida, int r, bool noveDigitos)
{
    Definir(saida, r, "PLIC_Numero", numeroPlano(m, noveDigitos));
    Definir(saida, r, "MLIC_Codigo", modalidadePlano(m, noveDigitos));
    Definir(saida, r, "PLICP_Data", formatado(QStringLiteral("D"), texto(m, "DTPUBLIC"), 10));
    Definir(saida, r, "PLIC_Situacao", InteiroDoCampo(texto(m, "SITUACAO")));
}

const QString ColunasPlano = QStringLiteral("A.DB, A.EMPRESA, A.NUMERO, A.ANO, A.MODALIDADE, A.DTPUBLIC, A.SITUACAO");

// A plan file of `tag` and `campos`, a bid file (its plans are those of the run's
// bids). With `servicoArquivos` its PDFs may come from the file service: the
// service's log is cleared when the file opens and its notice given once at the end.
TEscritorTabela escritorPlano(const QString& tag, const QList<PacketField>& campos, bool servicoArquivos)
{
    TEscritorTabela e = EscritorLicitacao(tag, campos);
    if (servicoArquivos) {
        e.aoAbrir
            = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) { arq.logServidorArquivos.clear(); };
        e.aoTerminar = [tag](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            InformarServidorArquivos(m, tag + QStringLiteral(".00002"), tag);
        };
    }
    return e;
}

// The key of a plan's situation, which its documents carry too.
const QList<PacketField>& CamposChaveSituacaoPlano()
{
    static const QList<PacketField> campos = Compor({licitacao::CamposIdentificacao(),
                                                     {
                                                         CampoData("PLICP_Data"),
                                                         {QStringLiteral("PLIC_Situacao"), PacketFieldType::Integer},
                                                         CampoData("PLICPS_DataSituacao"),
                                                         {QStringLiteral("PLICPS_Situacao"), PacketFieldType::Integer},
                                                     }});
    return campos;
}

} // namespace

// ---- PROC_LICIT_PLANEJAMENTO -------------------------------------------------------

const QList<PacketField>& LayoutProcLicitPlanejamento()
{
    static const QList<PacketField> campos = {
        {QStringLiteral("PLIC_NUMERO"), PacketFieldType::String, 16},
        {QStringLiteral("MLIC_CODIGO"), PacketFieldType::String, 2},
        CampoData("PLICP_DATA"),
        {QStringLiteral("PLIC_SITUACAO"), PacketFieldType::Integer},
        {QStringLiteral("PLICP_TIPO"), PacketFieldType::Integer},
        {QStringLiteral("PLICP_OBJETO"), PacketFieldType::String, 255},
        CampoValor("PLICP_VALOR"),
        {QStringLiteral("PLICP_NOMEARQPDF"), PacketFieldType::String, 22},
    };
    return campos;
}

TEscritorTabela EscritorProcLicitPlanejamento(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e = escritorPlano(QStringLiteral("PROC_LICIT_PLANEJAMENTO"), LayoutProcLicitPlanejamento(), true);
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return QStringLiteral("SELECT DISTINCT ") + ColunasPlano
               + QStringLiteral(", A.TPPLANEJAMENTO, A.OBJETO, A.VALOR, A.NOMEARQ, A.ID_FX_ARQUIVO")
               + planosDaRodada(rod, p, QStringLiteral("ZOVEV_PROC_LICIT_PLANEJAMENTO"))
               + QStringLiteral(" ORDER BY A.ANO, A.NUMERO, A.DTPUBLIC, A.EMPRESA, A.MODALIDADE, A.SITUACAO, A.DB");
    });
    const int minimo = parametros.tamanhoMinimoObjetoPlanejamento;
    const bool noveDigitos = parametros.numeroPlanoNoveDigitos;
    e.mapear
        = [minimo, noveDigitos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
              const QString objeto = texto(m, "OBJETO");
              if (EmBranco(objeto) || objeto.size() < minimo)
                  RegistrarAchado(m, Achados(), QStringLiteral("PROC_LICT_PLANEJAMENTO"),
                                  QStringLiteral("Em Lancamento Manual > 14-Licitação > 14.03-Planejamento  : \"")
                                      + numeroPlano(m, noveDigitos) + QStringLiteral("\" "),
                                  0);
              const int r = saida.appendRow();
              chavePlano(m, saida, r, noveDigitos);
              Definir(saida, r, "PLICP_TIPO", InteiroDoCampo(texto(m, "TPPLANEJAMENTO")));
              Definir(saida, r, "PLICP_OBJETO", objeto);
              Definir(saida, r, "PLICP_VALOR", formatado(QStringLiteral("V"), texto(m, "VALOR"), 2));
              Definir(saida, r, "PLICP_NOMEARQPDF", texto(m, "NOMEARQ"));
              exportar(m, QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("ZOVEV_PROC_LICIT_PLANEJAMENTO"),
                       ChavePlano, 22, true, noveDigitos);
          };
    return e;
}

// ---- PROC_LICIT_PLANEJAMENTO_SITUACAO ------------------------------------------------

const QList<PacketField>& LayoutProcLicitPlanejamentoSituacao()
{
    static const QList<PacketField> campos
        = Compor({CamposChaveSituacaoPlano(),
                  {
                      {QStringLiteral("PLICPS_ContratacaoViavel"), PacketFieldType::String, 1},
                      {QStringLiteral("EE_Codigo"), PacketFieldType::Integer},
                      {QStringLiteral("ME_Codigo"), PacketFieldType::Integer},
                      {QStringLiteral("PLICPS_NomeArqPDF"), PacketFieldType::String, 23},
                  }});
    return campos;
}

TEscritorTabela EscritorProcLicitPlanejamentoSituacao(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    TEscritorTabela e
        = escritorPlano(QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"), LayoutProcLicitPlanejamentoSituacao(), true);
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return QStringLiteral("SELECT DISTINCT ") + ColunasPlano
               + QStringLiteral(", A.DTPUBLICSIT, A.SITUACAOFASE, A.CONTRATOVIAVEL, COALESCE(A.EVENTO, 0) AS EVENTO, "
                                "COALESCE(A.MOTIVO, 0) AS MOTIVO, A.NOMEARQ, A.ID_FX_ARQUIVO")
               + planosDaRodada(rod, p, QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO"))
               + QStringLiteral(" ORDER BY A.ANO, A.NUMERO, A.DTPUBLIC, A.DTPUBLICSIT, A.SITUACAOFASE, A.EMPRESA, "
                                "A.MODALIDADE, A.SITUACAO, A.DB");
    });
    const bool noveDigitos = parametros.numeroPlanoNoveDigitos;
    e.mapear = [noveDigitos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        chavePlano(m, saida, r, noveDigitos);
        const QString situacao = texto(m, "SITUACAOFASE").trimmed();
        Definir(saida, r, "PLICPS_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DTPUBLICSIT"), 10));
        Definir(saida, r, "PLICPS_Situacao", InteiroDoCampo(situacao));
        // Each phase carries only its own detail.
        if (situacao == QLatin1String("15"))
            Definir(saida, r, "PLICPS_ContratacaoViavel",
                    texto(m, "CONTRATOVIAVEL").trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
        else if (situacao == QLatin1String("18"))
            Definir(saida, r, "EE_Codigo", InteiroDoCampo(texto(m, "EVENTO")));
        else if (situacao == QLatin1String("20"))
            Definir(saida, r, "ME_Codigo", InteiroDoCampo(texto(m, "MOTIVO")));
        Definir(saida, r, "PLICPS_NomeArqPDF", texto(m, "NOMEARQ"));
        exportar(m, QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"), QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO"),
                 ChaveSituacao, 23, true, noveDigitos);
    };
    return e;
}

// ---- PROC_LICIT_PLANEJAMENTO_DOCUMENTO -----------------------------------------------

const QList<PacketField>& LayoutProcLicitPlanejamentoDocumento(bool comContratacaoViavel)
{
    static const QList<PacketField> campos
        = Compor({CamposChaveSituacaoPlano(),
                  {
                      {QStringLiteral("PLICPDOC_TipoDocumento"), PacketFieldType::Integer},
                      {QStringLiteral("PLICPDOC_NumeroDocumento"), PacketFieldType::String, 20},
                      {QStringLiteral("PLICPDOC_VeicComunicacao"), PacketFieldType::String, 255},
                      {QStringLiteral("PLICPDOC_NomeArqPDF"), PacketFieldType::String, 25},
                  }});
    // The situation's feasibility (never filled here) after the situation, and the
    // PDF's name under the situation's field name.
    static const QList<PacketField> comViavel
        = TDerivacaoLeiaute(campos)
              .InserirApos(QStringLiteral("PLICPS_Situacao"), {CampoTexto("PLICPS_ContratacaoViavel", 1)})
              .Remover(QStringLiteral("PLICPDOC_NomeArqPDF"))
              .InserirApos(QStringLiteral("PLICPDOC_VeicComunicacao"), {CampoTexto("PLICPS_NomeArqPDF", 25)});
    return comContratacaoViavel ? comViavel : campos;
}

TEscritorTabela EscritorProcLicitPlanejamentoDocumento(const TContextoRodada& rodada, const TParametrosLicitacao& parametros)
{
    // Plan documents are kept in the database only.
    TEscritorTabela e
        = escritorPlano(QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
                        parametros.layoutPlanejamentoDocumento.isEmpty() ? LayoutProcLicitPlanejamentoDocumento()
                                                                         : parametros.layoutPlanejamentoDocumento,
                        false);
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // The documents of every situation of the plans (alias A the situation, D the document).
        return QStringLiteral("SELECT DISTINCT ") + ColunasPlano
               + QStringLiteral(", D.DTPUBLICSIT, D.SITUACAOFASE, D.TIPODOCUMENTO, D.NRODOCUMENTO, D.VEICCOUMUNIC, "
                                "D.NOMEARQ")
               + planosDaRodada(rod, p, QStringLiteral("ZOVEV_PROC_LICIT_PLAN_SITUACAO"))
                     .replace(QStringLiteral(" WHERE "),
                              QStringLiteral(" INNER JOIN ZOVEV_PROC_LICIT_PLAN_DOCUMENTO D ON D.EMPRESA = A.EMPRESA "
                                             "AND D.NUMERO = A.NUMERO AND D.ANO = A.ANO AND D.MODALIDADE = A.MODALIDADE "
                                             "AND D.DTPUBLIC = A.DTPUBLIC AND D.SITUACAO = A.SITUACAO "
                                             "AND D.DTPUBLICSIT = A.DTPUBLICSIT AND D.SITUACAOFASE = A.SITUACAOFASE "
                                             "AND D.DB IS NOT DISTINCT FROM A.DB WHERE "))
               + QStringLiteral(" ORDER BY A.ANO, A.NUMERO, A.DTPUBLIC, D.DTPUBLICSIT, D.SITUACAOFASE, A.EMPRESA, "
                                "A.MODALIDADE, A.SITUACAO, A.DB, D.TIPODOCUMENTO, D.NRODOCUMENTO");
    });
    const bool noveDigitos = parametros.numeroPlanoNoveDigitos;
    e.mapear = [noveDigitos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        chavePlano(m, saida, r, noveDigitos);
        Definir(saida, r, "PLICPS_DataSituacao", formatado(QStringLiteral("D"), texto(m, "DTPUBLICSIT"), 10));
        Definir(saida, r, "PLICPS_Situacao", InteiroDoCampo(texto(m, "SITUACAOFASE")));
        Definir(saida, r, "PLICPDOC_TipoDocumento", InteiroDoCampo(texto(m, "TIPODOCUMENTO")));
        Definir(saida, r, "PLICPDOC_NumeroDocumento", texto(m, "NRODOCUMENTO"));
        Definir(saida, r, "PLICPDOC_VeicComunicacao", texto(m, "VEICCOUMUNIC"));
        // The PDF's name under the name the year's layout gives it.
        DefinirSeHouver(saida, r, "PLICPDOC_NomeArqPDF", texto(m, "NOMEARQ"));
        DefinirSeHouver(saida, r, "PLICPS_NomeArqPDF", texto(m, "NOMEARQ"));
        // Plan documents are kept in the database only.
        exportar(m, QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), QStringLiteral("ZOVEV_PROC_LICIT_PLAN_DOCUMENTO"),
                 ChaveDocumento, 25, false, noveDigitos);
    };
    return e;
}
