// The annexes of the guidelines law in the planning load: the fiscal goals
// (LDO_AMF_META_FISCAL), the revenue waivers and expense increases
// (LDO_AMF_RENUNCIA_REC_AUMEN_DES), the waivers' compensation measures
// (LDO_AMF_COMPENSACAO, checked against the waiver file of the run) and the
// fiscal risks (LDO_ARF_PASSIVO_RISCOS). The annex tables belong to the
// exercise database: every entity of the partition, the run's exercise only.
#include "generation/escritores/planejamento.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"

#include <QSet>

namespace {

const QString TagMetaFiscal = QStringLiteral("LDO_AMF_META_FISCAL");
const QString TagRenuncia = QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES");
const QString TagCompensacao = QStringLiteral("LDO_AMF_COMPENSACAO");
const QString TagRiscos = QStringLiteral("LDO_ARF_PASSIVO_RISCOS");
const QString SemInformacao = QStringLiteral("SEM INFORMAÇÃO");

const QList<TAchadoEscritor>& AchadosAnexosLdo()
{
    static const QString dicaRiscos = QStringLiteral("Menu Configurações > Lançto. Manual > 13.00 LDO - Passivo/Riscos");
    static const QList<TAchadoEscritor> tabela = {
        {QStringLiteral("LDO_AMF_COMPENSACAO.00001"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Módulo PPA/LDO > Programas LDO > Dig. Anexos > Aba Renuncia Receitas > Campo Compensação")},
        {QStringLiteral("LDO_AMF_COMPENSACAO.00002"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Gere os 2 XMLS juntos para tentar resolver o problema. Verifique tambem se foi lançado os "
                        "registros no sistema de PPA/LDO.")},
        // The waiver file of the run is missing or cannot be read: nothing to
        // compare the compensations with, so none is sent.
        {QStringLiteral("LDO_AMF_COMPENSACAO.00003"), QStringLiteral("COMPENSAÇÃO"), QStringLiteral("E"),
         QStringLiteral("Gere os 2 XMLS juntos para tentar resolver o problema.")},
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"),
         dicaRiscos},
        {QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"), QStringLiteral("LDO Passivo Riscos"), QStringLiteral("E"),
         dicaRiscos},
    };
    return tabela;
}

// An amount in the court's format; an empty one is zero.
QString valor(const QString& texto)
{
    const QString t = texto.trimmed();
    return formatado(QStringLiteral("V"), t.isEmpty() ? QStringLiteral("0") : t, 2);
}

QString valorDaLinha(const QVariantList& linha, int coluna)
{
    return valor(TextoDoValor(linha.value(coluna)));
}

// The waivers of the exercise in the partition, by sequence: COD, TRIBUTO,
// VANO1, VALCOMPE, COMPE.
TResultadoConsulta renuncias(TDmArqs& m)
{
    return m.Base().Consultar(QStringLiteral("SELECT LDO_RENUNCIA.COD, LDO_RENUNCIA.TRIBUTO, LDO_RENUNCIA.VANO1, "
                                             "LDO_RENUNCIA.VALCOMPE, LDO_RENUNCIA.COMPE FROM LDO_RENUNCIA "
                                             "WHERE LDO_RENUNCIA.ANO = ?")
                                  + m.FiltraDB(QStringLiteral("LDO_RENUNCIA"))
                                  + QStringLiteral(" ORDER BY LDO_RENUNCIA.COD, LDO_RENUNCIA.PK_LDO_RENUNCIA"),
                              {m.Ano_.trimmed()});
}

// A waiver's sequence number: its COD, 1 when it has none.
int sequencia(const QVariantList& linha)
{
    bool ok = false;
    const int cod = TextoDoValor(linha.value(0)).trimmed().toInt(&ok);
    return ok ? cod : 1;
}

// Opens the file's step (the cycle's first steps); false when it is not selected.
bool preparar(TDmArqs& m, const QString& tag)
{
    m.ArqXML = tag + QStringLiteral(".XML");
    m.VarChavePrimaria.clear();
    return m.PrepararArquivo(tag);
}

} // namespace

const QList<PacketField>& LayoutLdoAmfMetaFiscal()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("TMF_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("TVMF_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMF_Valor"), PacketFieldType::String, 17}};
    return campos;
}

const QList<PacketField>& LayoutLdoAmfRenuncia()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LAMFRRAD_Tipo"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFRRAD_NumSequencial"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFRRAD_Valor"), PacketFieldType::String, 17},
                                              {QStringLiteral("LAMFRRAD_Descricao"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutLdoAmfCompensacao()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("LAMFRRAD_Tipo"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFRRAD_NumSequencial"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFC_NumSequencial"), PacketFieldType::Integer},
                                              {QStringLiteral("LAMFC_Valor"), PacketFieldType::String, 17},
                                              {QStringLiteral("LAMFC_Descricao"), PacketFieldType::String, 255}};
    return campos;
}

const QList<PacketField>& LayoutLdoArfPassivoRiscos()
{
    static const QList<PacketField> campos = {{QStringLiteral("LEI_Numero"), PacketFieldType::String, 10},
                                              {QStringLiteral("TPC_Codigo"), PacketFieldType::Integer},
                                              {QStringLiteral("LARFPR_DescricaoPassivo"), PacketFieldType::String, 255},
                                              {QStringLiteral("LARFPR_Valor"), PacketFieldType::String, 17},
                                              {QStringLiteral("LARFPR_DescricaoProvidencias"), PacketFieldType::String, 255}};
    return campos;
}

// ---- LDO_AMF_META_FISCAL ----------------------------------------------------

void GerarLdoAmfMetaFiscal(TDmArqs& m)
{
    if (!preparar(m, TagMetaFiscal))
        return;
    DataPacket saida(LayoutLdoAmfMetaFiscal());
    m.LEI_LDO = LeiLdoVerificada(m);
    auto incluir = [&m, &saida](int meta, int tipoValor, const QString& quantia) {
        const int r = saida.appendRow();
        saida.setValue(r, 0, m.LEI_LDO);
        saida.setValue(r, 1, meta);
        saida.setValue(r, 2, tipoValor);
        saida.setValue(r, 3, quantia);
    };
    const QString ano = m.Ano_.trimmed();

    // The goal types and the goal line of the annex each one comes from.
    struct TLinhaMeta {
        int meta, cod;
    };
    static const TLinhaMeta linhas[] = {{1, 1}, {2, 8}, {3, 20}, {4, 25}, {5, 24}};
    for (const TLinhaMeta& l : linhas) {
        m.AbrirConsultaGeral(QStringLiteral("SELECT LM.VCRRA, LM.VCSTA, LM.VCRRB, LM.VCSTB, LM.VCRRC, LM.VCSTC "
                                            "FROM LDO_META LM WHERE LM.ANO = ? AND LM.COD = ?")
                                 + m.FiltraDB(QStringLiteral("LM")) + QStringLiteral(" ORDER BY LM.PK_LDO_META"),
                             false, {ano, l.cod});
        if (m.CdsGeral.RecordCount() == 0)
            for (int tipo = 1; tipo <= 6; ++tipo)
                incluir(l.meta, tipo, valor(QString()));
        while (!m.CdsGeral.Eof()) {
            int tipo = 1;
            for (const char* coluna : {"VCRRA", "VCSTA", "VCRRB", "VCSTB", "VCRRC", "VCSTC"})
                incluir(l.meta, tipo++, valor(texto(m, coluna)));
            m.ProximoRegistro();
        }
    }

    // The goals compared with the three earlier years: the same amounts under
    // every goal type (7 the third year back, 8 the second, 9 the first).
    m.AbrirConsultaGeral(QStringLiteral("SELECT LC.VANO1, LC.VANO2, LC.VANO3 FROM LDO_COMPARADA LC "
                                        "WHERE LC.ANO = ? AND LC.COD = 8")
                             + m.FiltraDB(QStringLiteral("LC")) + QStringLiteral(" ORDER BY LC.PK_LDO_COMPARADA"),
                         false, {ano});
    if (m.CdsGeral.RecordCount() == 0)
        for (int tipo = 7; tipo <= 9; ++tipo)
            for (int meta = 1; meta <= 5; ++meta)
                incluir(meta, tipo, valor(QString()));
    while (!m.CdsGeral.Eof()) {
        for (int meta = 1; meta <= 5; ++meta) {
            incluir(meta, 7, valor(texto(m, "VANO3")));
            incluir(meta, 8, valor(texto(m, "VANO2")));
            incluir(meta, 9, valor(texto(m, "VANO1")));
        }
        m.ProximoRegistro();
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_AMF_RENUNCIA_REC_AUMEN_DES -----------------------------------------

void GerarLdoAmfRenuncia(TDmArqs& m)
{
    if (!preparar(m, TagRenuncia))
        return;
    const QString lei = LeiLdoVerificada(m);
    DataPacket saida(LayoutLdoAmfRenuncia());
    auto incluir = [&saida, &lei](int tipo, int seq, const QString& quantia, const QString& descricao) {
        const int r = saida.appendRow();
        saida.setValue(r, 0, lei);
        saida.setValue(r, 1, tipo);
        saida.setValue(r, 2, seq);
        saida.setValue(r, 3, quantia);
        saida.setValue(r, 4, formatado(QStringLiteral("S"), descricao, 255));
    };
    const TResultadoConsulta r = renuncias(m);
    for (const QVariantList& linha : r.linhas)
        incluir(1, sequencia(linha), valorDaLinha(linha, 2), TextoDoValor(linha.value(1)));
    if (r.linhas.isEmpty())
        incluir(1, 1, valor(QString()), SemInformacao);
    // Expense increases are not kept by the planning module.
    incluir(2, 1, valor(QString()), SemInformacao);
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_AMF_COMPENSACAO ----------------------------------------------------

void GerarLdoAmfCompensacao(TDmArqs& m)
{
    if (!preparar(m, TagCompensacao))
        return;
    const QString lei = LeiLdoVerificada(m);
    DataPacket saida(LayoutLdoAmfCompensacao());
    const TResultadoConsulta r = renuncias(m);
    if (!r.linhas.isEmpty()) {
        // The waiver file of the run, read once: written just before when both
        // files are selected, else the one an earlier run left in the folder.
        const QStringList chave = {QStringLiteral("LEI_Numero"), QStringLiteral("LAMFRRAD_Tipo"),
                                   QStringLiteral("LAMFRRAD_NumSequencial")};
        QString motivo;
        try {
            m.CarregarXmlGerado(TagRenuncia);
            for (const QString& campo : chave)
                if (!m.CdsVer2.PossuiCampo(campo))
                    motivo = QStringLiteral("o arquivo não tem o campo \"%1\"").arg(campo);
        } catch (const ErroGeracao& e) {
            motivo = e.mensagem();
        }
        if (!motivo.isEmpty()) {
            m.CdsVer2.Fechar();
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00003"),
                      QStringLiteral("Não foi possível ler o XML LDO_AMF_RENUNCIA_REC_AUMEN_DES para conferir as "
                                     "compensações: ")
                          + motivo,
                      0);
            m.FinalizarArquivo(0, saida);
            return;
        }
        int n = 0;
        for (const QVariantList& linha : r.linhas) {
            ++n;
            const int seq = sequencia(linha);
            if (m.CdsVer2.Localizar(chave, {lei, QStringLiteral("1"), QString::number(seq)}) < 0) {
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00002"),
                          QStringLiteral("Lançamento não encontrado no XML LDO_AMF_RENUNCIA_REC_AUMEN_DES "
                                         "(Lei/Tipo/NºSeq.: ")
                              + lei + QStringLiteral("/1/") + QString::number(seq) + QLatin1Char(')'),
                          n);
                continue;
            }
            if (EmBranco(TextoDoValor(linha.value(3))))
                RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_AMF_COMPENSACAO.00001"),
                          QStringLiteral("O conteúdo do campo \"VLR.COMPENSAÇÃO\" deve ser preenchido ou maior que zero"),
                          n);
            const int s = saida.appendRow();
            saida.setValue(s, 0, lei);
            saida.setValue(s, 1, 1);
            saida.setValue(s, 2, seq);
            saida.setValue(s, 3, seq);
            saida.setValue(s, 4, valorDaLinha(linha, 3));
            saida.setValue(s, 5, formatado(QStringLiteral("S"), TextoDoValor(linha.value(4)), 255));
        }
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}

// ---- LDO_ARF_PASSIVO_RISCOS -------------------------------------------------

void GerarLdoArfPassivoRiscos(TDmArqs& m)
{
    if (!preparar(m, TagRiscos))
        return;
    DataPacket saida(LayoutLdoArfPassivoRiscos());
    const QString lei = LeiLdoVerificada(m);
    m.AbrirConsultaGeral(QStringLiteral("SELECT A.LEI, A.TIPO, A.PASSIVO, A.VALOR, "
                                        "SUBSTRING(A.PROVIDENCIA FROM 1 FOR 255) AS PROVIDENCIA FROM ZOVEV_LDORISCO A")
                             + m.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE"))
                             + QStringLiteral(" ORDER BY A.TIPO, A.CODIGO, A.PK_ZOVEV_LDORISCO"),
                         false);
    if (m.CdsGeral.RecordCount() == 0)
        RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00001"),
                  QStringLiteral("LDO Passivo Riscos esta sem lançamento e é necessário."), m.CdsGeral.RecNo());
    QSet<int> tipos;
    while (!m.CdsGeral.Eof()) {
        const QString tipo = texto(m, "TIPO").trimmed();
        const int r = saida.appendRow();
        saida.setValue(r, 0, lei);
        if (!tipo.isEmpty()) {
            const int codigo = formatado(QStringLiteral("I"), tipo, 0).toInt();
            tipos.insert(codigo);
            saida.setValue(r, 1, codigo);
        }
        saida.setValue(r, 2, formatado(QStringLiteral("S"), texto(m, "PASSIVO"), 255));
        saida.setValue(r, 3, valor(texto(m, "VALOR")));
        saida.setValue(r, 4, formatado(QStringLiteral("S"), texto(m, "PROVIDENCIA"), 255));
        m.ProximoRegistro();
    }
    // Every type the court requires, each as a whole code.
    for (const int exigido : {1, 2, 3, 4, 5, 6, 7, 8, 99})
        if (!tipos.contains(exigido))
            RegistrarAchado(m, AchadosAnexosLdo(), QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002"),
                      QStringLiteral("LDO Passivo Riscos esta sem lançamento de TIPO \"") + QString::number(exigido)
                          + QStringLiteral("\" e é necessário."),
                      m.CdsGeral.RecNo());
    m.FinalizarArquivo(saida.rowCount(), saida);
}
