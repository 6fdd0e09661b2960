# The fields of the patrimony's files (name and width, 'i' an integer) that more than one
# layout year lays out alike, for the years' goldens.
# RELACAO_BENS_PATRIMONIAIS: an asset of the patrimony.
RBP = [('RBP_Codigo', 20), ('RBP_TipoAquisicao', 'i'), ('RBP_DataAquisicao', 10), ('RBP_Descricao', 120),
       ('RBP_TipoBemPatrimonial', 1), ('RBP_ValAquisicao', 17), ('RBP_ValResidual', 17),
       ('RBP_ValLiquidoContabil', 17), ('RBP_NumNF', 10), ('DVPB_NumSequencial', 'i')]
