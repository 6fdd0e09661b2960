// The checks of a run against outside truth: the court's reference tables,
// the parent files already written to the run's folder and the database's own
// registers (laws, revenue deductions, revenue totals).
#include "generation/framework/dmarqs.h"

#include "app/packet/packetreader.h"
#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// The entity as a bound value: the query compares it with an integer column.
QVariant parametroEntidade(const QString& entidade)
{
    return QVariant(NumeroDaEntidade(entidade));
}

struct LeiAusente
{
    const char* codigo; // nullptr: no finding, only the empty result
    const char* solucao;
};

// Findings of a missing law number or year, by the record's origin.
const QHash<QString, LeiAusente>& leisAusentes()
{
    static const QHash<QString, LeiAusente> tabela = {
        {QStringLiteral("DADIRE DOTACAO"), {nullptr, ""}},
        {QStringLiteral("ORCAMENTO"), {"VERIF.LEI.00001", "Orçamento > Parâmetros > Orçamentário"}},
        {QStringLiteral("PPA"),
         {"VERIF.LEI.00002", "PPA > Cad.Auxiliares > Lei: Verifique se a Lei e Data da Lei estão registrados no "
                             "Tipo PPA; e verifique se a Fase da Lei consta: Aprovada."}},
        {QStringLiteral("LDO"), {"VERIF.LEI.00003", "LDO > Lei da LDO > Campo Lei e Data da Lei"}},
        {QStringLiteral("LEI"), {"VERIF.LEI.00004", "LANÇTO MANUAL > 01.00 - Lei > Cadastre a Lei por completo"}},
        {QStringLiteral("CONSELHO"),
         {"VERIF.LEI.00005", "LANÇTO MANUAL > 05.00 - Conselho Municipal > 05.01 Cadastro > Campo Lei e Ano"}},
        {QStringLiteral("BENEFICIO"),
         {"VERIF.LEI.00006", "LANÇTO MANUAL > 06.00 - Previdencia > 06.01 Beneficio > Campo Lei e Ano"}},
        {QStringLiteral("CONTRIBUICAO"),
         {"VERIF.LEI.00007", "LANÇTO MANUAL > 06.00 - Previdencia > 06.02 Contribuição > Campo Lei e Ano"}},
        {QStringLiteral("REMUNERACAO"),
         {"VERIF.LEI.00008", "LANÇTO MANUAL > 11.00 - Responsáveis > 11.02 Remuneração > Campo Lei e Ano"}},
        {QStringLiteral("SCI"), {"VERIF.LEI.00009", "LANÇTO MANUAL > 10.00 - Controle Interno > 10.01 SCI > Campo Lei e Ano"}},
        {QStringLiteral("DIVIDAPUBLICA"),
         {"VERIF.LEI.00010", "LANÇTO MANUAL > 12.00 - Divida Publica > 12.01 Inscrição > Campo Lei e Ano"}},
        {QStringLiteral("PATRIMONIO"), {"VERIF.LEI.00011", "PATRIMONIO > Cadastro > Aba Origem > Numero e data do Docto."}},
    };
    return tabela;
}

// One pair of enclosing quotes of the given kind removed.
QString semAspas(const QString& texto, QChar aspa)
{
    if (texto.size() >= 2 && texto.startsWith(aspa) && texto.endsWith(aspa))
        return texto.mid(1, texto.size() - 2);
    return texto;
}

} // namespace

int TDmArqs::AnoTabelasReferencia() const
{
    return m_politica.anoTabelasReferencia ? m_politica.anoTabelasReferencia : m_politica.ano;
}

QString TDmArqs::TabelaEspecificacaoReceita() const
{
    return TabelasAplic::EspecificacaoReceita(AnoTabelasReferencia());
}

QString TDmArqs::TituloEspecificacaoReceita() const
{
    return TabelasAplic::TituloEspecificacaoReceita(AnoTabelasReferencia());
}

QString TDmArqs::TabelaElenco() const
{
    return TabelasAplic::Elenco(AnoTabelasReferencia());
}

void TDmArqs::CarregarPacote(const QString& pasta, const QString& nome, TTabelaReferencia& destino, bool tabelaAplic)
{
    destino.DesligarFiltro();
    destino.Fechar();
    const QString arquivo = nome + QStringLiteral(".xml");
    // A file of this run's folder may still be waiting for the end of the run: it is
    // read where it waits and named by its place in the folder.
    QString caminho = tabelaAplic ? QString() : m_saida.PendenteSemCaixa(pasta, arquivo);
    const QString lido = caminho.isEmpty() ? QString() : m_saida.Atual(caminho);
    if (caminho.isEmpty())
        caminho = LocalizarArquivoSemCaixa(pasta, arquivo);
    if (!tabelaAplic && !caminho.isEmpty() && m_saida.Removido(caminho))
        caminho.clear(); // goes with the run's files
    if (caminho.isEmpty()) {
        if (tabelaAplic && pasta.trimmed().isEmpty())
            throw ErroGeracao(QStringLiteral("A pasta do programa do APLIC não foi informada: a tabela \"%1\" não "
                                             "pode ser carregada. Informe a pasta do APLIC nas Configurações Gerais.")
                                  .arg(nome));
        if (tabelaAplic)
            throw ErroGeracao(QStringLiteral("Tabela \"%1\" do APLIC não encontrada na pasta do programa do APLIC "
                                             "(%2). Verifique a pasta do APLIC nas Configurações Gerais e se o "
                                             "APLIC está atualizado.")
                                  .arg(arquivo, pasta));
        throw ErroGeracao(QStringLiteral("Arquivo XML \"%1\" não encontrado na pasta da geração (%2).").arg(arquivo, pasta));
    }
    try {
        destino.Abrir(nome, caminho, loadPacketFile(lido.isEmpty() ? caminho : lido));
    } catch (const PacketError& e) {
        throw ErroGeracao((tabelaAplic ? QStringLiteral("Não foi possível ler a tabela \"%1\" do APLIC: %2")
                                       : QStringLiteral("Não foi possível ler o arquivo XML \"%1\": %2"))
                              .arg(caminho, e.message()));
    }
}

QString TDmArqs::AssinaturaXmlGerado(const QString& nome) const
{
    const QString arquivo = nome + QStringLiteral(".xml");
    QString caminho = m_saida.PendenteSemCaixa(m_rodada.pastaSaida, arquivo);
    const QString lido = caminho.isEmpty() ? QString() : m_saida.Atual(caminho);
    if (caminho.isEmpty())
        caminho = LocalizarArquivoSemCaixa(m_rodada.pastaSaida, arquivo);
    if (caminho.isEmpty() || m_saida.Removido(caminho))
        return QString();
    const QFileInfo info(lido.isEmpty() ? caminho : lido);
    return caminho + QLatin1Char('|') + info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
           + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// A parent file as ValidarChaveXmlPai reads it: the table, the file it came from, and
// the first row of each key by the fields looked up.
struct TDmArqs::TPaiCarregado
{
    QString assinatura;
    TTabelaReferencia tabela;
    QHash<QString, QHash<QString, int>> primeiraPorChave; // fields -> key -> row
};

void TDmArqs::CarregarTabelaAplic(const QString& tabela)
{
    // The court's tables do not change during a run: each is read from its file once.
    TTabelaReferencia& destino = Referencia(tabela);
    if (destino.Aberta()) {
        destino.DesligarFiltro();
        return;
    }
    CarregarPacote(m_ambiente.pathAplic, tabela, destino, true);
}

void TDmArqs::CarregarXmlGerado(const QString& nome)
{
    CarregarPacote(m_rodada.pastaSaida, nome, m_xmlGerado, false);
}

std::shared_ptr<TDmArqs::TPaiCarregado> TDmArqs::paiCarregado(const QString& pai)
{
    if (LocalizarNaSaida(pai + QStringLiteral(".XML")).isEmpty())
        return nullptr;
    // The parent is read once for the run's children while it stays the file it was (the
    // same path, size and time), and its keys are looked up in a hash: not a read and a
    // walk over the parent per child row.
    std::shared_ptr<TPaiCarregado>& carregado = m_pais[pai.toUpper()];
    const QString assinatura = AssinaturaXmlGerado(pai);
    if (!carregado || assinatura.isEmpty() || carregado->assinatura != assinatura) {
        carregado = std::make_shared<TPaiCarregado>();
        CarregarPacote(m_rodada.pastaSaida, pai, carregado->tabela, false);
        carregado->assinatura = assinatura;
    }
    return carregado;
}

void TDmArqs::ValidarChaveXmlPai(const QString& pai, const QString& campos, const QString& valores)
{
    const int linhaAtual = Geral().RecNo();
    // Where the parent is and which file it is are asked once for the rows of the file in
    // hand: while they are written no other file is, so the answer holds for every row (not
    // a look-up of the folder and a read of the file's times per row). The file in hand,
    // written bit by bit, is asked on each.
    const QString chavePai = pai.toUpper();
    const bool esteArquivo = QString(pai + QStringLiteral(".XML")).compare(m_arquivo.nomeXml, Qt::CaseInsensitive) == 0;
    const auto conferido = esteArquivo ? m_paisConferidos.constEnd() : m_paisConferidos.constFind(chavePai);
    std::shared_ptr<TPaiCarregado> carregado;
    if (conferido != m_paisConferidos.constEnd()) {
        carregado = *conferido;
    } else {
        carregado = paiCarregado(pai);
        if (!esteArquivo)
            m_paisConferidos.insert(chavePai, carregado);
    }
    if (!carregado) {
        RegistrarOcorrencia(QStringLiteral("VALIDA_CHAVE.00001"), QStringLiteral("Arquivo XML"), QStringLiteral("A"),
                            m_arquivo.tag,
                            QStringLiteral("Arquivo XML \"") + pai
                                + QStringLiteral("\" não encontrado e é necessário para validar a integridade dos "
                                                 "dados deste XML Filho \"")
                                + m_arquivo.nomeXml + QLatin1Char('"'),
                            QStringLiteral("Execute a rotina por completo para gerar os xmls necessários para "
                                           "validação."),
                            linhaAtual);
        return;
    }
    const QStringList listaValores = valores.split(QLatin1Char('|'));
    if (listaValores.isEmpty() || listaValores.size() > 10)
        return;
    const QStringList listaCampos = campos.split(QLatin1Char(';'));
    if (listaCampos.size() != listaValores.size())
        carregado->tabela.Localizar(listaCampos, listaValores); // raises, naming the file
    auto indice = carregado->primeiraPorChave.find(campos);
    if (indice == carregado->primeiraPorChave.end()) {
        // The first row of each key, as a walk from the top would find it (a wrong field
        // or count raises as the walk does).
        carregado->tabela.Localizar(listaCampos, listaValores);
        QList<int> colunas;
        const DataPacket& dados = carregado->tabela.Dados();
        for (const QString& c : listaCampos)
            colunas << dados.fieldIndex(c.trimmed());
        QHash<QString, int> primeiras;
        for (int linha = 0; linha < dados.rowCount(); ++linha) {
            QString chave;
            for (int coluna : colunas) {
                const QVariant v = dados.value(linha, coluna);
                chave += (v.isNull() ? QString() : v.toString()) + QChar(0x1f);
            }
            if (!primeiras.contains(chave))
                primeiras.insert(chave, linha);
        }
        indice = carregado->primeiraPorChave.insert(campos, primeiras);
    }
    // A value is compared in its parent field's type: an integer field holds 7 whatever the
    // zeros of the child's text ("007"); a text that is no integer is looked up as it stands.
    const DataPacket& dadosPai = carregado->tabela.Dados();
    QString procuradoChave;
    for (int i = 0; i < listaValores.size(); ++i) {
        QString v = listaValores.at(i);
        const int coluna = dadosPai.fieldIndex(listaCampos.at(i).trimmed());
        bool inteiro = false;
        const qlonglong n = v.trimmed().toLongLong(&inteiro);
        if (coluna >= 0 && inteiro && dadosPai.field(coluna).type == PacketFieldType::Integer)
            v = QString::number(n);
        procuradoChave += v + QChar(0x1f);
    }
    if (indice->contains(procuradoChave))
        return;
    QString procurado = valores;
    procurado.replace(QLatin1Char('|'), QLatin1Char(';'));
    RegistrarOcorrencia(
        QStringLiteral("VALIDA_CHAVE.00002"), QStringLiteral("Arquivo XML"), QStringLiteral("A"), m_arquivo.tag,
        QStringLiteral("Advertência de Integridade Referencial - Lançamento feito no XML \"") + m_arquivo.nomeXml
            + QStringLiteral("\" não encontrado no XML Pai \"") + pai + QStringLiteral("\". Campos: \"") + campos
            + QStringLiteral("\" - Resultado Procurado: \"") + procurado + QLatin1Char('"'),
        QStringLiteral("Esta é uma ocorrencia de verificação da existencia do registro em outras "
                       "tabelas. Se houver problemas de envio referente a este registro, verificar "
                       "tais registros nos arquivos sendo enviado ou ja enviado."),
        linhaAtual);
}

QString TDmArqs::VerificarLei(const QString& origem, const QString& numero, const QString& ano, const QString& entidade,
                              const QString& naturezas, bool registrar)
{
    // Values come from the database padded or keyed by hand; blanks are no part of them.
    const TVerificacaoLei& regra = m_politica.verificacaoLei;
    QString num = numero.trimmed();
    if (num.size() > 5 && regra.cortaNumero)
        num = num.right(5);
    QString exercicio = ano.trimmed();
    if (ZerosAEsquerda(num, 5) == QLatin1String("00000") || ZerosAEsquerda(exercicio, 4) == QLatin1String("0000")) {
        const auto it = leisAusentes().constFind(origem);
        if (registrar && it != leisAusentes().constEnd() && it->codigo) {
            const QString solucao = origem == QLatin1String("PPA") && !regra.dicaLeiPpaAusente.isEmpty()
                                        ? regra.dicaLeiPpaAusente
                                        : QString::fromUtf8(it->solucao);
            RegistrarOcorrencia(QString::fromLatin1(it->codigo), QStringLiteral("Verificar Lei"), QStringLiteral("E"),
                                m_arquivo.tag, QStringLiteral("Lei/Ano não pode ser vazio"), solucao, Geral().RecNo());
        }
        return QString();
    }
    if (exercicio.size() < 4)
        exercicio = ((exercicio < QLatin1String("30") || exercicio > QLatin1String("99")) ? QStringLiteral("20")
                                                                                          : QStringLiteral("19"))
                    + exercicio;

    // Natures: '05' or "05,06" as the callers write them; each becomes a bound value.
    QString lista = semAspas(semAspas(naturezas, QLatin1Char('"')), QLatin1Char('\'')).trimmed();
    QStringList listaNaturezas;
    if (origem != QLatin1String("PATRIMONIO") && !lista.isEmpty())
        for (const QString& n : lista.split(QLatin1Char(',')))
            listaNaturezas << n.trimmed();
    QStringList citadas;
    for (const QString& n : listaNaturezas)
        citadas << QLatin1Char('\'') + n + QLatin1Char('\'');
    const QString textoNaturezas = regra.naturezasCitadas                  ? citadas.join(QLatin1Char(','))
                                   : origem == QLatin1String("PATRIMONIO") ? QString()
                                                                           : naturezas;

    const QString numeroLei = ZerosAEsquerda(num, 5);
    QString sql = QStringLiteral("SELECT FIRST 1 LEI_NUMERO FROM ZOVEV_LEI WHERE LEI_NUMERO = ? AND LEI_ANO = ?");
    QVariantList parametros = {numeroLei, exercicio};
    if (!listaNaturezas.isEmpty()) {
        QStringList marcas;
        for (const QString& n : listaNaturezas) {
            marcas << QStringLiteral("?");
            parametros << n;
        }
        sql += QStringLiteral(" AND LPAD(SUBSTRING(NATUREZA FROM 1 FOR 2), 2, '0') IN (") + marcas.join(QStringLiteral(", "))
               + QLatin1Char(')');
    }
    // Without an entity any entity's register serves, but always the partition's.
    if (!EmBranco(entidade)) {
        sql += QStringLiteral(" AND EMPRESA = ?");
        parametros << parametroEntidade(entidade);
    }
    sql += m_rodada.FiltraDB(QStringLiteral("ZOVEV_LEI"));
    if (Base().Consultar(sql, parametros).linhas.isEmpty() && registrar)
        RegistrarOcorrencia(QStringLiteral("VERIF.LEI.00011"), QStringLiteral("Verificar Lei"), QStringLiteral("A"),
                            m_arquivo.tag,
                            QStringLiteral("Lei Não Registrada: ") + num + QStringLiteral(" Ano: ") + exercicio
                                + QStringLiteral(" Tipo: ") + textoNaturezas,
                            QStringLiteral("Configurações > Lançamento Manual > Lei (Verifique tambem a natureza da "
                                           "lei. Exemplo: 05 = LOA, 06 = LDO, 07 = PPA)"),
                            0);
    return numeroLei + QLatin1Char('/') + exercicio;
}

QString TDmArqs::LocalizarReceita(const QString& codigo)
{
    const QString exibicao = (EmBranco(codigo) || codigo.startsWith(QLatin1Char('0'))) ? QStringLiteral("VAZIO") : codigo;
    const QString codigoTce = FormatarCodigoReceita(codigo);
    const TTabelaReferencia& receitas = Referencia(TabelaEspecificacaoReceita());
    if (receitas.Aberta() && receitas.Localizar({QStringLiteral("ESPRC_CODIGO")}, {codigoTce}) < 0) {
        RegistrarOcorrencia(QStringLiteral("RECEITA"), QStringLiteral("Localizar Receita"), QStringLiteral("A"), m_arquivo.tag,
                            QStringLiteral("Cód. Receita \"") + exibicao
                                + QStringLiteral("\"  não foi parametrizado ou não é valido de acordo com os padrões "
                                                 "do APLIC."),
                            QStringLiteral("Tente parametriza-la em Configurações > Receitas > Aba Deduções. Verifique "
                                           "as ziduze de dedução desta tela, ou verifique o código de receita no "
                                           "ziduze."),
                            0);
        return QString();
    }
    return codigoTce;
}

void TDmArqs::AnalisarDeducoesReceita()
{
    // A run for every entity ("0") checks every entity's deductions: the forecast file it writes
    // carries them all.
    const QVariant entidade = parametroEntidade(m_rodada.entidadeTexto);
    QString sql = QStringLiteral("SELECT FIRST 1 RD.CODRE FROM RECORC_DEDUCOES RD "
                                 "INNER JOIN RECORC RO ON RO.FICHA = RD.FICHA AND RO.DB = RD.DB "
                                 "WHERE RD.CODRE_REF STARTING WITH ?");
    QVariantList parametros = {m_rodada.codigoDeducao1};
    if (entidade.toLongLong() != 0) {
        sql += QStringLiteral(" AND RO.EMPRESA = ?");
        parametros << entidade;
    }
    if (!m_rodada.codigoDeducao2.isEmpty()) {
        sql += QStringLiteral(" AND RD.CODRE_REF STARTING WITH ?");
        parametros << m_rodada.codigoDeducao2;
    }
    // The partition's budget only: another municipality's deductions are not this run's.
    sql += QStringLiteral(" AND RD.COD_TCE IS NULL") + m_rodada.FiltraDB(QStringLiteral("RO"))
           + QStringLiteral(" ORDER BY RD.PK_RECORC_DEDUCOES");
    const TResultadoConsulta r = Base().Consultar(sql, parametros);
    if (r.linhas.isEmpty())
        return;
    RegistrarOcorrencia(QStringLiteral("ANÁLISE.00001"), QStringLiteral("Análise Dedução"), QStringLiteral("E"), m_arquivo.tag,
                        QStringLiteral("A Receita de Deduções \"") + TextoDoValor(r.linhas.first().value(0))
                            + QStringLiteral("\" está sem parametrização e é necessário."),
                        QStringLiteral("Configurações > Receitas > Aba Receitas de Dedução"), 0);
}

void TDmArqs::AnalisarTotalReceita()
{
    // A run for every entity ("0") compares every entity's totals, as its forecast file sends them.
    const QVariant entidade = parametroEntidade(m_rodada.entidadeTexto);
    const bool umaEntidade = entidade.toLongLong() != 0;
    const QString daEntidade = umaEntidade ? QStringLiteral(" AND R.EMPRESA = ?") : QString();
    QVariantList parametros;
    if (umaEntidade)
        parametros << entidade << entidade;
    const TResultadoConsulta r = Base().Consultar(
        // Both totals of the partition's budget.
        QStringLiteral("SELECT "
                       "(SELECT CAST(SUM(P.TOTAL) AS NUMERIC(18, 2)) FROM PREREC P "
                       "INNER JOIN RECORC R ON ")
            + CondicaoJuncao(m_politica, juncao::ReceitaOrcada, QStringLiteral("P"), QStringLiteral("R"))
            + QStringLiteral(" WHERE 1 = 1") + daEntidade + m_rodada.FiltraDB(QStringLiteral("R"))
            + m_rodada.FiltraDB(QStringLiteral("P"))
            + QStringLiteral(") AS CRONOGRAMA, "
                             "(SELECT CAST(SUM(R.TOTOR) AS NUMERIC(18, 2)) FROM RECORC R WHERE 1 = 1")
            + daEntidade + m_rodada.FiltraDB(QStringLiteral("R")) + QStringLiteral(") AS ORCAMENTO FROM RDB$DATABASE"),
        parametros);
    const QString cronograma = r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(0));
    const QString orcamento = r.linhas.isEmpty() ? QString() : TextoDoValor(r.linhas.first().value(1));
    if (cronograma == orcamento)
        return;
    const QString totais = QStringLiteral("O Total da Receita do Cronograma: \"") + cronograma
                           + QStringLiteral("\" está diferente que do Orçamento: ") + orcamento;
    const QString instrucao = QStringLiteral("Recalcular o Cronograma de Receita");
    const bool instrucaoNoProblema = m_politica.totalReceitaInstrucaoNoProblema;
    RegistrarOcorrencia(QStringLiteral("ANÁLISE.00002"), QStringLiteral("Análise Total Receita"), QStringLiteral("E"),
                        m_arquivo.tag, instrucaoNoProblema ? instrucao : totais, instrucaoNoProblema ? totais : instrucao, 0);
}

void TDmArqs::DefinirDataCorteCarga()
{
    m_dataMovimento
        = m_politica.dataCorteCarga(m_rodada.tipoCarga, m_rodada.anoTexto, m_ambiente.dataMovDiario, m_dataMovimento);
}
