#include "generation/escritores/adiantamento.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/patrimonio.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"

#include <QDate>

namespace {

using T = PacketFieldType;

const QString TagAdiantamento = QStringLiteral("ADIANTAMENTO");
const QString TagDevolucao = QStringLiteral("DEVOLUCAO_ADIANTAMENTO");
const QString TituloMatricula = QStringLiteral("Matrícula do Servidor");
const QString DicaMatricula =
    QStringLiteral("Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula");

// The bare code "ADIANTAMENTO" serves two checks, told apart by their titles.
const QList<TAchadoEscritor>& achados()
{
    static const QList<TAchadoEscritor> tabela = {
        {TagAdiantamento, QStringLiteral("Histórico do Empenho"), QStringLiteral("E"),
         QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho")},
        {TagAdiantamento, TituloMatricula, QStringLiteral("E"), DicaMatricula},
        {TagDevolucao + QStringLiteral(".00001"), TituloMatricula, QStringLiteral("E"), DicaMatricula},
    };
    return tabela;
}

QString col(const TDmArqs& m, const char* campo)
{
    return texto(m, campo);
}

QString S(const QString& valor, int tamanho)
{
    return formatado(QStringLiteral("S"), valor, tamanho);
}

// The last day of the run's month; DatFim keeps it as the module's other files read it.
QDate fimDoMes(TDmArqs& m)
{
    const QDate fim = DiasDoMesDaRodada(m).second;
    m.DatFim = fim.toString(QStringLiteral("dd.MM.yyyy"));
    return fim;
}

// The servant's registration: the supplier's, else an error of the row; the history's
// number for the end of the month wins either way.
QString matricula(TDmArqs& m, const QString& codigo, const QString& titulo, const QString& empenho)
{
    QString r;
    if (EmBranco(col(m, "MATRICULA")))
        RegistrarAchado(m, achados(), codigo, titulo,
                        QStringLiteral("Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º ") + empenho
                            + QLatin1Char(')'),
                        m.CdsGeral.RecNo());
    else
        r = ZerosAEsquerda(col(m, "MATRICULA").trimmed(), 10);
    if (!EmBranco(col(m, "MATRICULA_HIST")))
        r = ZerosAEsquerda(col(m, "MATRICULA_HIST").trimmed().left(10), 10);
    return r;
}

QString processo(const TDmArqs& m)
{
    return ProcessoSolicitacao(col(m, "NEMPG"), col(m, "ANO"));
}

} // namespace

QString SqlTipoAdiantamento(const QString& categoria)
{
    return QStringLiteral("CASE WHEN %1 STARTING WITH '3.3.90.30' THEN '1' ELSE '2' END AS ADTO_TIPO").arg(categoria);
}

QString ProcessoSolicitacao(const QString& numero, const QString& ano)
{
    return ZerosAEsquerda(numero.trimmed(), 11) + QLatin1Char('/') + ano.trimmed();
}

QString UnidadeDaDotacao(TDmArqs& m, const QString& unidade)
{
    const QString u = m.CkZeroADireitaNaUnidade == QLatin1String("S") ? QString(unidade.trimmed() + QLatin1Char('0'))
                                                                       : QString(QLatin1Char('0') + unidade.trimmed());
    m.VarUNOR_Codigo = u.left(3);
    return m.VarUNOR_Codigo;
}

QString SqlMatriculaHistorica(TDmArqs& m, const QString& desfor, QVariantList& p)
{
    p << fimDoMes(m);
    return QStringLiteral("(SELECT FIRST 1 MD.MATRICULA FROM MATRICULA_DESFOR MD WHERE MD.FK_DESFOR = %1.PK_DESFOR "
                          "AND MD.DT_FINAL >= ?")
               .arg(desfor)
           + m.FiltraDB(QStringLiteral("MD"))
           + QStringLiteral(" ORDER BY MD.DT_FINAL, MD.PK_MATRICULA_DESFOR) AS MATRICULA_HIST");
}

const QList<PacketField>& LayoutAdiantamento()
{
    static const QList<PacketField> c = {
        {QStringLiteral("SOLIC_NumProcesso"), T::String, 16}, {QStringLiteral("PESS_Matricula"), T::String, 10},
        {QStringLiteral("ADTO_Tipo"), T::String, 1},          {QStringLiteral("ADTO_Data"), T::String, 10},
        {QStringLiteral("ADTO_DataLimite"), T::String, 10},   {QStringLiteral("ADTO_Valor"), T::String, 17},
        {QStringLiteral("ADTO_Objetivo"), T::String, 120},    {QStringLiteral("LEI_Numero"), T::String, 10},
        {QStringLiteral("DECR_Numero"), T::String, 10},       {QStringLiteral("ORG_Codigo"), T::String, 2},
        {QStringLiteral("UNOR_Codigo"), T::String, 3},        {QStringLiteral("EMP_Numero"), T::String, 11}};
    return c;
}

const QList<PacketField>& LayoutDevolucaoAdiantamento()
{
    static const QList<PacketField> c = {
        {QStringLiteral("SOLIC_NumProcesso"), T::String, 16}, {QStringLiteral("PESS_Matricula"), T::String, 10},
        {QStringLiteral("ADTO_Tipo"), T::String, 1},          {QStringLiteral("DVADTO_Data"), T::String, 10},
        {QStringLiteral("DVADTO_TipoDocumento"), T::String, 1}, {QStringLiteral("DVADTO_NumDocumento"), T::String, 10},
        {QStringLiteral("DVADTO_Valor"), T::String, 17}};
    return c;
}

TEscritorTabela EscritorAdiantamento(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = TagAdiantamento;
    e.campos = LayoutAdiantamento();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        QString sql = QStringLiteral("SELECT C.EMPRESA, B.NEMPG, EXTRACT(YEAR FROM B.DATAE) AS ANO, "
                                     "SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS MATRICULA, ");
        sql += SqlMatriculaHistorica(m, QStringLiteral("E"), p);
        sql += QStringLiteral(", ") + SqlTipoAdiantamento(QStringLiteral("B.CATEC"))
                      + QStringLiteral(", B.DATAE, B.VADEM, SUBSTRING(B.PRODU FROM 1 FOR 120) AS PRODU, ");
        // The advances law in force on the commitment's date: the earliest published.
        const QString lei = QStringLiteral("(SELECT FIRST 1 T.%1 FROM ZOVEV_LEI T WHERE "
                                           "LPAD(SUBSTRING(T.NATUREZA FROM 1 FOR 2), 2, '0') = '09' "
                                           "AND T.LEI_DATAPUBLICACAO <= B.DATAE");
        for (const char* c : {"LEI_NUMERO", "LEI_ANO"})
            sql += lei.arg(QString::fromLatin1(c)) + m.FiltraDB(QStringLiteral("T"))
                   + QStringLiteral(" ORDER BY T.LEI_DATAPUBLICACAO, T.CODIGO) AS %1, ").arg(QString::fromLatin1(c));
        sql += QStringLiteral("C.ORGAO, C.UNIDADE, B.PK_DESPES FROM DESPES B "
                              "LEFT JOIN DESFOR E ON E.CODIF = B.CODIF AND E.DB = B.DB "
                              "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                              "WHERE B.TPEM = 'AD' AND NOT ")
               + CondicaoEmpenhoDiaria(QStringLiteral("B")) + QStringLiteral(" AND ")
               + condicaoMes(m, QStringLiteral("B.DATAE"), p) + m.FiltraDB(QStringLiteral("B"))
               + QStringLiteral(" ORDER BY B.DATAE, B.NEMPG, B.PK_DESPES");
        return sql;
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        const QString empenho = col(m, "NEMPG").trimmed();
        if (EmBranco(col(m, "PRODU")))
            RegistrarAchado(m, achados(), TagAdiantamento, QStringLiteral("Histórico do Empenho"),
                            QStringLiteral("Histórico do Empenho não pode ser vazia (Empenho n.º ") + empenho
                                + QLatin1Char(')'),
                            m.CdsGeral.RecNo());
        const QString servidor = matricula(m, TagAdiantamento, TituloMatricula, empenho);
        m.VarLeiNumero = m.VerificarLei(QStringLiteral("LEI"), col(m, "LEI_NUMERO"), col(m, "LEI_ANO"), col(m, "EMPRESA"),
                                        QStringLiteral("09"), true);
        const QDate fim = QDate::fromString(m.DatFim, QStringLiteral("dd.MM.yyyy"));
        const int r = saida.appendRow();
        saida.setValue(r, 0, S(processo(m), 16));
        saida.setValue(r, 1, S(servidor, 10));
        saida.setValue(r, 2, S(col(m, "ADTO_TIPO"), 1));
        saida.setValue(r, 3, formatado(QStringLiteral("D"), col(m, "DATAE"), 0));
        saida.setValue(r, 4, fim.toString(QStringLiteral("dd/MM/yyyy")));
        saida.setValue(r, 5, formatado(QStringLiteral("V"), col(m, "VADEM").trimmed(), 2));
        saida.setValue(r, 6, S(col(m, "PRODU"), 120));
        saida.setValue(r, 7, S(m.VarLeiNumero, 10));
        saida.setValue(r, 9, S(col(m, "ORGAO"), 2));
        saida.setValue(r, 10, UnidadeDaDotacao(m, col(m, "UNIDADE")));
        saida.setValue(r, 11, S(ZerosAEsquerda(empenho, 6) + QLatin1Char('/') + col(m, "ANO").trimmed(), 11));
    };
    return e;
}

TEscritorTabela EscritorDevolucaoAdiantamento(const TDmArqs&)
{
    TEscritorTabela e;
    e.tag = TagDevolucao;
    e.campos = LayoutDevolucaoAdiantamento();
    definirConsulta(e, [](TDmArqs& m, QVariantList& p) -> QString {
        // Each fragment that binds a value is appended on its own, so the values
        // follow the text's order.
        QString sql = QStringLiteral("SELECT D.EMPRESA, C.NEMPG, EXTRACT(YEAR FROM C.DATAE) AS ANO, "
                                     "SUBSTRING(E.MATRICULA FROM 1 FOR 10) AS MATRICULA, ");
        sql += SqlMatriculaHistorica(m, QStringLiteral("E"), p);
        sql += QStringLiteral(", ")
               + SqlTipoAdiantamento(QStringLiteral("B.CATEC"))
               + QStringLiteral(", B.NEMPG AS DVADTO_NUMDOCUMENTO, '2' AS DVADTO_TIPODOCUMENTO, B.DATAE, "
                                "ABS(B.VADEM) AS DVADTO_VALOR, B.PK_DESPES FROM DESPES B "
                                "INNER JOIN DESPES C ON C.PKEMP = B.PKEMPA AND C.DB = B.DB "
                                "INNER JOIN DESFOR E ON E.CODIF = B.CODIF AND E.DB = B.DB "
                                "INNER JOIN DESDIS D ON D.FICHA = B.FICHA AND D.DB = B.DB "
                                "WHERE B.TPEM = 'DA' AND ");
        sql += condicaoMes(m, QStringLiteral("B.DATAE"), p) + m.FiltraDB(QStringLiteral("B"))
               + QStringLiteral(" ORDER BY B.DATAE, B.NEMPG, B.PK_DESPES");
        return sql;
    });
    e.mapear = [](TDmArqs& m, DataPacket& saida) {
        m.DataLANC = col(m, "DATAE");
        const QString servidor = matricula(m, TagDevolucao + QStringLiteral(".00001"), QString(), col(m, "NEMPG").trimmed());
        const int r = saida.appendRow();
        saida.setValue(r, 0, S(processo(m), 16));
        saida.setValue(r, 1, S(servidor, 10));
        saida.setValue(r, 2, S(col(m, "ADTO_TIPO"), 1));
        saida.setValue(r, 3, formatado(QStringLiteral("D"), col(m, "DATAE"), 0));
        saida.setValue(r, 4, S(col(m, "DVADTO_TIPODOCUMENTO"), 1));
        saida.setValue(r, 5, S(col(m, "DVADTO_NUMDOCUMENTO").trimmed(), 10));
        saida.setValue(r, 6, formatado(QStringLiteral("V"), col(m, "DVADTO_VALOR").trimmed(), 2));
    };
    return e;
}

void RegistrarEscritoresAdiantamento(TRegistroEscritores& registro, int ano)
{
    registro.Registrar(ano, TagAdiantamento, [](TDmArqs& m) { GerarArquivoTabela(m, EscritorAdiantamento(m)); });
    registro.Registrar(ano, TagDevolucao, [](TDmArqs& m) { GerarArquivoTabela(m, EscritorDevolucaoAdiantamento(m)); });
}
